/*
 * Keeps the grabs held at the desktop in step with the binding list and the pause state.
 * setBindings and setPaused both let every grab go and, unless paused, build them anew through
 * registerAll. Presses come back from the grabber to onPress, which finds the matching grab and
 * runs its action. The grabber is held by reference and must outlive this object.
 */
#include "desktop/global_hotkeys.h"

#include "common/common_print.h"

namespace nelmo {

GlobalHotkeys::GlobalHotkeys(KeyGrabber& grabber, std::function<void(HotAction)> onAction)
    : m_grabber(grabber)
    , m_onAction(std::move(onAction)) {
    m_grabber.setPressHandler([this](std::uint8_t keycode, std::uint16_t state) { onPress(keycode, state); });
}

GlobalHotkeys::~GlobalHotkeys() {
    // The handler captures this object, so it is removed before the object goes away.
    m_grabber.setPressHandler({});
    ungrabAll();
}

QList<HotKeyAction> GlobalHotkeys::setBindings(const QList<HotKeyAction>& bindings) {
    // m_bindings holds no list at first, so the first call gets past this test even with an empty
    // list.
    if (m_bindings == bindings) {
        return {};
    }
    m_bindings = bindings;
    ungrabAll();
    return m_paused ? QList<HotKeyAction>() : registerAll();
}

QList<HotKeyAction> GlobalHotkeys::setPaused(bool paused) {
    if (paused == m_paused) {
        return {};
    }
    m_paused = paused;
    ungrabAll();
    return m_paused ? QList<HotKeyAction>() : registerAll();
}

QList<HotKeyAction> GlobalHotkeys::registerAll() {
    QList<HotKeyAction> refused;
    for (const HotKeyAction& binding : m_bindings.value_or(QList<HotKeyAction>())) {
        if (binding.isSet() && !registerBinding(binding)) {
            refused.append(binding);
        }
    }
    return refused;
}

bool GlobalHotkeys::registerBinding(const HotKeyAction& binding) {
    const std::optional<KeySym> keysym = keysymForHidUsage(*binding.key);
    const std::optional<std::uint16_t> mask = modifierMask(binding.modifiers);
    const std::optional<std::uint8_t> keycode = keysym ? m_grabber.keycodeFor(*keysym) : std::nullopt;
    if (!keycode || !mask) {
        commonPrint().log(
            QStringLiteral("hotkeys: the desktop cannot grab the key of %1").arg(enumText(binding.action)),
            LogLevel::warning);
        return false;
    }
    // A binding is held in all its lock variants or in none: if the third is refused, the two
    // already granted are released again.
    QList<Grab> granted;
    for (const std::uint16_t variant : maskWithLockVariants(*mask)) {
        if (!m_grabber.grab(*keycode, variant)) {
            for (const Grab& grab : granted) {
                m_grabber.ungrab(grab.keycode, grab.mask);
            }
            commonPrint().log(QStringLiteral("hotkeys: the combination of %1 is taken by another program")
                                  .arg(enumText(binding.action)),
                              LogLevel::warning);
            return false;
        }
        granted.append({*keycode, variant, binding.action});
    }
    m_grabs.append(granted);
    return true;
}

void GlobalHotkeys::ungrabAll() {
    for (const Grab& grab : std::exchange(m_grabs, {})) {
        m_grabber.ungrab(grab.keycode, grab.mask);
    }
}

void GlobalHotkeys::onPress(std::uint8_t keycode, std::uint16_t state) const {
    const std::uint16_t modifiers = pressedModifiers(state);
    // m_grabs has an entry for each lock variant, so an exact comparison still matches with Num
    // Lock on. The return directly after the action matters too, since the action may change the
    // bindings and with them this list.
    for (const Grab& grab : m_grabs) {
        if (grab.keycode == keycode && grab.mask == modifiers) {
            m_onAction(grab.action);
            return;
        }
    }
}

} // namespace nelmo
