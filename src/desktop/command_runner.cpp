#include "desktop/command_runner.h"

#include <QCoroProcess>
#include <QProcess>
#include <chrono>

namespace nelmo {

namespace {

// Desktop tools answer within a second; a prompt waiting on a terminal would otherwise hang the queue.
constexpr std::chrono::milliseconds kCommandTimeout{30000};

} // namespace

QCoro::Task<CommandOutcome> ProcessCommandRunner::run(Command command) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    auto starting =
        qCoro(process).start(command.program, command.arguments, QIODevice::ReadWrite, kCommandTimeout);
    if (!co_await starting) {
        co_return CommandOutcome{.started = false, .exitCode = -1, .standardError = {}};
    }
    if (command.input) {
        process.write(*command.input);
    }
    process.closeWriteChannel();
    auto finishing = qCoro(process).waitForFinished(kCommandTimeout);
    if (!co_await finishing) {
        process.kill();
        process.waitForFinished(1000);
        co_return CommandOutcome{.started = true, .exitCode = -1, .standardError = "timed out"};
    }
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    co_return CommandOutcome{
        .started = true, .exitCode = exitCode, .standardError = process.readAllStandardError().trimmed()};
}

QString describeCommand(const Command& command) {
    return (QStringList{command.program} + command.arguments).join(u' ');
}

} // namespace nelmo
