#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

namespace nelmo::test {

// A private X server for the lifetime of the object, on the first free display number (Xvfb picks it
// and reports it on standard output). name() is empty when it did not come up within the time-out.
class XvfbDisplay {
public:
    XvfbDisplay() {
        m_server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        QDeadlineTimer deadline(10000);
        while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning &&
               !deadline.hasExpired()) {
            m_server.waitForReadyRead(int(deadline.remainingTime()));
        }
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty()) {
            m_name = ':' + number;
        }
    }
    ~XvfbDisplay() {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    QByteArray name() const { return m_name; }

    // Runs xdotool against this display; true when it exited 0.
    bool xdotool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", QString::fromLatin1(m_name));
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit &&
               tool.exitCode() == 0;
    }

private:
    QProcess m_server;
    QByteArray m_name;
};

} // namespace nelmo::test
