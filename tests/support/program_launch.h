#pragma once

#include <QObject>
#include <QProcess>
#include <csignal>

namespace nelmo::test {

// One run of the built program in the given environment, killed when the object goes first; its
// standard output is collected as it comes.
class ProgramLaunch {
public:
    explicit ProgramLaunch(const QProcessEnvironment& environment) {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start(QStringLiteral(NELMO_BIN_DIR "/nelmo"), {});
    }
    ~ProgramLaunch() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    ProgramLaunch(const ProgramLaunch&) = delete;
    ProgramLaunch& operator=(const ProgramLaunch&) = delete;

    QProcess& process() { return m_process; }
    bool said(const QByteArray& line) const { return m_output.contains(line); }
    void terminate() { ::kill(pid_t(m_process.processId()), SIGTERM); }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace nelmo::test
