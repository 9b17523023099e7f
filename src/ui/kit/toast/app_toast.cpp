/*
 * Keeps the toast's state in two flags: show() sets both, hide() clears only `m_shown`, and
 * exitFinished() then clears `m_present`. The message stays set throughout, so the text remains
 * readable during the exit.
 */
#include "ui/kit/toast/app_toast.h"

namespace nelmo {

AppToast& AppToast::instance() {
    static AppToast toast;
    return toast;
}

AppToast* AppToast::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppToast::show(const QString& message, Kind kind) {
    if (message.isEmpty()) {
        return;
    }
    m_message = message;
    m_kind = kind;
    m_present = true;
    m_shown = true;
    restartTimer();
    Q_EMIT changed();
}

void AppToast::hide() {
    if (!m_present || !m_shown) {
        return;
    }
    if (m_timer) {
        timerSource().cancel(*m_timer);
        m_timer.reset();
    }
    m_shown = false;
    Q_EMIT changed();
}

void AppToast::exitFinished() {
    // A message that came during the exit has set `m_shown` again, so this late report is ignored.
    if (!m_present || m_shown) {
        return;
    }
    m_present = false;
    Q_EMIT changed();
}

void AppToast::restartTimer() {
    if (m_timer) {
        timerSource().cancel(*m_timer);
    }
    m_timer = timerSource().start(kDisplayTime, [this] {
        // This timer has already fired; forgetting it first leaves hide() nothing to cancel.
        m_timer.reset();
        hide();
    });
}

} // namespace nelmo
