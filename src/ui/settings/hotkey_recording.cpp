/*
 * Records a key combination for one action and writes it to the stored bindings on request. Each
 * press updates the held keys and rebuilds m_recorded from them; confirm has that record judged
 * against the current bindings before store writes it, while remove writes a record without a key
 * directly. Call setAction first, as a new object begins with the binding of the start action.
 */
#include "ui/settings/hotkey_recording.h"

#include "common/keyboard_key.h"
#include "state/derived/navigation_layout.h"
#include "state/store.h"
#include "ui/settings/hotkey_rules.h"
#include "ui/settings/settings_links.h"

namespace nelmo {

HotkeyRecording::HotkeyRecording(QObject* parent)
    : HotkeyRecording(SettingsLinks::installed().store.hotKeyActionsProvider, parent) {}

HotkeyRecording::HotkeyRecording(Bindings& bindings, QObject* parent)
    : QObject(parent)
    , m_bindings(bindings)
    , m_recorded(hotKeyActionFor(bindings.value(), HotAction::start))
    , m_pause(HotkeyPause::instance().hold()) {}

void HotkeyRecording::setAction(int action) {
    const auto wanted = HotAction(action);
    // A record changed by key presses differs from the stored one, so setting the same action
    // again drops it and reloads the binding.
    if (wanted == m_recorded.action && m_recorded == hotKeyActionFor(m_bindings.value(), wanted)) {
        return;
    }
    m_recorded = hotKeyActionFor(m_bindings.value(), wanted);
    Q_EMIT recordedChanged();
}

QStringList HotkeyRecording::modifierLabels() const {
    QStringList labels = bindingLabels(m_recorded);
    if (!labels.isEmpty()) {
        labels.removeLast();
    }
    return labels;
}

QString HotkeyRecording::keyLabel() const {
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    return m_recorded.key ? nelmo::keyLabel(*m_recorded.key) : QString();
}

QString HotkeyRecording::combination() const {
    return bindingText(m_recorded);
}

void HotkeyRecording::press(int hidUsage) {
    if (!m_held.contains(hidUsage)) {
        m_held.append(hidUsage);
    }
    m_recorded = recordedPress(m_recorded.action, hidUsage, m_held);
    Q_EMIT recordedChanged();
}

// m_recorded stays as it is, so the combination remains readable after the fingers lift.
void HotkeyRecording::release(int hidUsage) {
    m_held.removeAll(hidUsage);
}

void HotkeyRecording::releaseAll() {
    // Releases that happen elsewhere are not seen, and a modifier key left in the list would join
    // the next press.
    m_held.clear();
}

int HotkeyRecording::confirm() {
    const HotkeyVerdict verdict = judgeRecorded(m_recorded, m_bindings.value());
    if (verdict == HotkeyVerdict::store) {
        store(m_recorded);
    }
    return int(verdict);
}

void HotkeyRecording::remove() {
    store(HotKeyAction{.action = m_recorded.action, .key = std::nullopt, .modifiers = {}});
}

void HotkeyRecording::store(const HotKeyAction& record) {
    m_bindings.set(withBinding(m_bindings.value(), record));
    // Storing ends the recording: the desktop's hotkeys come back at once, the new one with them, rather
    // than when the closing recorder is at last destroyed.
    m_pause = {};
}

} // namespace nelmo
