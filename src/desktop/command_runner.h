#pragma once

// Runs a desktop tool (gsettings, kwriteconfig, sudo) with an argument list and no shell. The system
// proxy and the core's rights go through this seam so tests can record the commands instead.

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace nelmo {

struct Command {
    QString program;
    QStringList arguments;
    // Written to the program's standard input, which is then closed; the only way secrets travel. The
    // runner clears these bytes (in every copy that shares them) once they are written.
    std::optional<QByteArray> input;

    bool operator==(const Command&) const = default;
};

struct CommandOutcome {
    bool started = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return started && exitCode == 0; }
};

class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    virtual QCoro::Task<CommandOutcome> run(Command command) = 0;
};

// Runs the program through QProcess, found on PATH; a program that hangs is killed after the time-out.
class ProcessCommandRunner final : public CommandRunner {
public:
    QCoro::Task<CommandOutcome> run(Command command) override;
};

// The command as a log line shows it: the program and its arguments, never its standard input.
QString describeCommand(const Command& command);

} // namespace nelmo
