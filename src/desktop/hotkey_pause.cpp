/*
 * Counts the live holds and emits pausedChanged only when the count leaves zero or returns to it,
 * so overlapping holds pause and resume once.
 */
#include "desktop/hotkey_pause.h"

namespace nelmo {

HotkeyPause& HotkeyPause::instance() {
    static HotkeyPause pause;
    return pause;
}

HotkeyPause::Hold HotkeyPause::hold() {
    if (++m_holds == 1) {
        Q_EMIT pausedChanged(true);
    }
    return Hold(*this);
}

void HotkeyPause::end() {
    if (--m_holds == 0) {
        Q_EMIT pausedChanged(false);
    }
}

void HotkeyPause::Hold::release() {
    if (m_pause) {
        std::exchange(m_pause, nullptr)->end();
    }
}

} // namespace nelmo
