#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace nelmo::test {

// A private D-Bus session bus for the lifetime of the object, as dbus-run-session gives one, but
// without activatable services: a program on it never starts the desktop's keyring or accessibility
// daemons. address() is empty when the daemon did not come up in time.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

} // namespace nelmo::test
