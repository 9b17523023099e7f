#pragma once

#include "core/service/one_shot.h"
#include "core/service/utf8_chunks.h"

#include <QCoroTask>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <chrono>

namespace nelmo {

// One run of the core program. It is started directly (no shell) with the application's environment
// and working directory; each chunk it writes to standard output or standard error is handed on as
// `output` when it is valid UTF-8 and not empty. A stop sends SIGTERM and, when the program is still
// running after the grace period, SIGKILL. The object deletes itself once the program has ended after
// a stop.
class CoreProcess : public QObject {
    Q_OBJECT
public:
    explicit CoreProcess(std::chrono::milliseconds killGrace, QObject* parent = nullptr);
    ~CoreProcess() override;

    // Throws CoreLinkError when the program cannot be started (missing file, no permission).
    QCoro::Task<void> start(QString program, QStringList arguments);

    // Known from the moment the program is forked, before it could connect back.
    qint64 processId() const { return m_process.processId(); }

    // SIGTERM now, SIGKILL after the grace period; afterwards the object goes away on its own.
    void stop();
    // Resolved with true once the program has ended.
    OneShot<bool> ended() const { return m_ended; }
    // How the program ended: "exit code 3" or "signal 9, Killed"; only meaningful once it has.
    QString exitDescription() const;
    // The last characters the program wrote to its standard output and error, trimmed.
    QString lastOutput() const { return m_lastOutput.trimmed(); }

Q_SIGNALS:
    void output(const QString& text);

private:
    // Each stream carries a character cut between two reads over to the next read.
    void forward(Utf8Chunks& stream, const QByteArray& chunk);
    void keepLastOutput(const QString& text);

    QProcess m_process;
    QTimer m_killTimer;
    OneShot<bool> m_ended;
    bool m_stopping = false;
    Utf8Chunks m_standardOutput;
    Utf8Chunks m_standardError;
    QString m_lastOutput;
};

} // namespace nelmo
