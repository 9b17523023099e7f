#pragma once

// The user's hotkey bindings, registered with the desktop and dispatched to their actions. A change
// of the list replaces every grab; a binding another program holds is reported and the rest still work.

#include "desktop/key_grabber.h"
#include "models/hot_key_action.h"

#include <QList>
#include <functional>

namespace nelmo {

class GlobalHotkeys {
public:
    GlobalHotkeys(KeyGrabber& grabber, std::function<void(HotAction)> onAction);
    ~GlobalHotkeys();
    GlobalHotkeys(const GlobalHotkeys&) = delete;
    GlobalHotkeys& operator=(const GlobalHotkeys&) = delete;

    // Gives the bindings that could not be registered (taken by another program, or a key or modifier
    // the desktop cannot grab). An equal list changes nothing; while paused the list is only kept.
    QList<HotKeyAction> setBindings(const QList<HotKeyAction>& bindings);
    // Paused, every grab is let go, so a bound combination reaches the focused window instead of its
    // action (a hotkey being recorded); resumed, the bindings of the moment are registered again.
    // Gives the bindings that could not be registered.
    QList<HotKeyAction> setPaused(bool paused);

private:
    struct Grab {
        std::uint8_t keycode = 0;
        std::uint16_t mask = 0;
        HotAction action = HotAction::start;
    };

    QList<HotKeyAction> registerAll();
    bool registerBinding(const HotKeyAction& binding);
    void ungrabAll();
    void onPress(std::uint8_t keycode, std::uint16_t state) const;

    KeyGrabber& m_grabber;
    std::function<void(HotAction)> m_onAction;
    std::optional<QList<HotKeyAction>> m_bindings;
    QList<Grab> m_grabs;
    bool m_paused = false;
};

} // namespace nelmo
