#include "desktop/command_runner.h"

#include "common/completer.h"

#include <QCoroProcess>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

namespace nelmo {

namespace {

// Desktop tools answer within a second; a prompt waiting on a terminal would otherwise hang the queue.
constexpr std::chrono::milliseconds kCommandTimeout{30000};

// The child's standard input, a pipe of our own: what is written to it goes straight to the kernel, so
// no buffer of QProcess keeps a copy of a secret after the command.
class InputPipe {
public:
    InputPipe() {
        if (::pipe2(m_ends, O_CLOEXEC) != 0) {
            m_ends[0] = m_ends[1] = -1;
        }
    }
    ~InputPipe() {
        closeReadEnd();
        closeWriteEnd();
    }
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;

    bool isOpen() const { return m_ends[0] >= 0; }
    int readEnd() const { return m_ends[0]; }
    void closeReadEnd() { closeEnd(m_ends[0]); }
    // A password fits the pipe's buffer many times over, so the write does not wait for the child.
    void writeAndClose(const QByteArray& data) {
        qsizetype written = 0;
        while (m_ends[1] >= 0 && written < data.size()) {
            const ssize_t step =
                ::write(m_ends[1], data.constData() + written, std::size_t(data.size() - written));
            if (step < 0 && errno == EINTR) {
                continue;
            }
            if (step <= 0) {
                break;
            }
            written += step;
        }
        closeWriteEnd();
    }

private:
    void closeWriteEnd() { closeEnd(m_ends[1]); }
    static void closeEnd(int& end) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }

    int m_ends[2];
};

// Every copy of a QByteArray shares its bytes until one is changed, so clearing them in place clears the
// secret for all holders (the caller's among them); bytes the program itself points at are left alone.
void wipeShared(QByteArray& secret) {
    if (!secret.isEmpty() && secret.data_ptr().isMutable()) {
        ::explicit_bzero(const_cast<char*>(secret.constData()), std::size_t(secret.size()));
    }
}

} // namespace

QCoro::Task<CommandOutcome> ProcessCommandRunner::run(Command command) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    InputPipe input;
    if (command.input && input.isOpen()) {
        process.setChildProcessModifier([readEnd = input.readEnd()] { ::dup2(readEnd, STDIN_FILENO); });
    }
    // Started, or failed to start (a missing program fails at once rather than at the time-out). Both
    // are taken from the event loop: resuming inside QProcess's own signal would let the process go
    // while it still runs its code.
    Completer<bool> starting;
    QObject::connect(
        &process, &QProcess::started, &process, [starting]() mutable { safeComplete(starting, true); },
        Qt::QueuedConnection);
    QObject::connect(
        &process, &QProcess::errorOccurred, &process,
        [starting](QProcess::ProcessError error) mutable {
            if (error == QProcess::FailedToStart) {
                safeComplete(starting, false);
            }
        },
        Qt::QueuedConnection);
    QTimer::singleShot(kCommandTimeout, &process, [starting]() mutable { safeComplete(starting, false); });
    process.start(command.program, command.arguments, QIODevice::ReadWrite);
    auto startedOrNot = starting.future();
    const bool started = co_await startedOrNot;
    input.closeReadEnd();
    if (command.input) {
        if (started) {
            input.writeAndClose(*command.input);
        }
        wipeShared(*command.input);
    }
    if (!started) {
        co_return CommandOutcome{.started = false, .exitCode = -1, .standardOutput = {}, .standardError = {}};
    }
    process.closeWriteChannel();
    auto finishing = qCoro(process).waitForFinished(kCommandTimeout);
    if (!co_await finishing) {
        process.kill();
        process.waitForFinished(1000);
        co_return CommandOutcome{
            .started = true, .exitCode = -1, .standardOutput = {}, .standardError = "timed out"};
    }
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    co_return CommandOutcome{.started = true,
                             .exitCode = exitCode,
                             .standardOutput = process.readAllStandardOutput(),
                             .standardError = process.readAllStandardError().trimmed()};
}

QString describeCommand(const Command& command) {
    return (QStringList{command.program} + command.arguments).join(u' ');
}

} // namespace nelmo
