#pragma once

#include "common/completer.h"
#include "desktop/command_runner.h"

#include <QList>
#include <QMap>
#include <utility>

namespace nelmo::test {

// Records every command and answers from a table by program name (exit 0 when not listed). A command
// can be held until release() so tests can queue requests behind a running one.
class FakeCommandRunner final : public CommandRunner {
public:
    QList<Command> commands;
    QMap<QString, CommandOutcome> outcomes;
    bool holding = false;

    QCoro::Task<CommandOutcome> run(Command command) override {
        commands.append(command);
        if (holding) {
            auto released = m_release.future();
            co_await released;
        }
        co_return outcomes.value(command.program,
                                 CommandOutcome{.started = true, .exitCode = 0, .standardError = {}});
    }

    void release() {
        holding = false;
        Completer<bool> release = std::exchange(m_release, {});
        release.complete(true);
    }

private:
    Completer<bool> m_release;
};

} // namespace nelmo::test
