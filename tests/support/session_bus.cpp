/*
 * Writes a bus configuration into a temporary directory, runs dbus-daemon on it and takes the
 * address from the daemon's first output line. If the configuration cannot be written, no daemon
 * starts and the address stays empty.
 */
#include "support/session_bus.h"

#include <QDeadlineTimer>
#include <QFile>

namespace nelmo::test {

SessionBus::SessionBus() {
    const QString config = m_dir.filePath("session.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=)" +
               m_dir.path().toUtf8() + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
<allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/>
<allow own="*"/>
  </policy>
</busconfig>
)");
    file.close();
    // With --nofork the daemon stays this QProcess's child, so the destructor can end it; the
    // address goes to standard output.
    m_daemon.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
    QDeadlineTimer deadline(10000);
    // Output may arrive in pieces, so this waits for a whole line, the daemon's exit or ten
    // seconds.
    while (!m_daemon.canReadLine() && m_daemon.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        m_daemon.waitForReadyRead(int(deadline.remainingTime()));
    }
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}
SessionBus::~SessionBus() {
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

} // namespace nelmo::test
