#pragma once

// The toast (singleton `AppToast`): one short message at a time over the top of the window for 2.6 s.
// A new message while the toast is on the screen replaces its text and starts its time again, and one
// that arrives while it is leaving brings it back; an empty message changes nothing. The toast's view
// (ToastHost) animates in while `shown`, out when it turns false, and reports the end of its exit.

#include "common/timer_source.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

namespace nelmo {

class AppToast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    // On the screen: entering, shown or leaving.
    Q_PROPERTY(bool present READ present NOTIFY changed)
    // Entering or shown; false while it leaves.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)

public:
    enum class Kind { Success = 0, Info = 1, Error = 2 };
    Q_ENUM(Kind)

    static constexpr std::chrono::milliseconds kDisplayTime{2600};

    // The process's one toast, whichever engine asks.
    static AppToast& instance();
    static AppToast* create(QQmlEngine*, QJSEngine*);

    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }
    bool present() const { return m_present; }
    bool shown() const { return m_shown; }

    Q_INVOKABLE void show(const QString& message, nelmo::AppToast::Kind kind = Kind::Success);
    // Starts the exit (the time is up, or the user tapped the toast).
    Q_INVOKABLE void hide();
    // The view's exit animation has ended; the toast goes unless a message brought it back meanwhile.
    Q_INVOKABLE void exitFinished();

Q_SIGNALS:
    void changed();

private:
    AppToast() = default;
    void restartTimer();

    QString m_message;
    Kind m_kind = Kind::Success;
    bool m_present = false;
    bool m_shown = false;
    std::optional<TimerId> m_timer;
};

} // namespace nelmo
