#pragma once

#include "common/completer.h"
#include "desktop/command_runner.h"

#include <QList>
#include <QMap>
#include <utility>

namespace nelmo::test {

// Records every command and answers from a table by program name (exit 0 when not listed); an entry
// for "<program> <first argument>" comes before one for the program. A command can be held until
// release() so tests can queue requests behind a running one. With keys in `gsettings`, it plays
// gsettings over them: "set" changes a key, "list-recursively" lists them all.
class FakeCommandRunner final : public CommandRunner {
public:
    QList<Command> commands;
    QMap<QString, CommandOutcome> outcomes;
    bool holding = false;
    // (schema, key) -> value in GVariant text form.
    QMap<std::pair<QString, QString>, QString> gsettings;

    QCoro::Task<CommandOutcome> run(Command command) override {
        commands.append(command);
        if (holding) {
            auto released = m_release.future();
            co_await released;
        }
        const QString first = command.arguments.value(0);
        CommandOutcome outcome = outcomes.value(
            command.program + u' ' + first,
            outcomes.value(command.program,
                           CommandOutcome{.started = true, .exitCode = 0, .standardError = {}}));
        if (command.program == QLatin1String("gsettings") && !gsettings.isEmpty() && outcome.succeeded()) {
            if (first == QLatin1String("set") && command.arguments.size() == 4) {
                gsettings[{command.arguments.at(1), command.arguments.at(2)}] =
                    asGVariantText(command.arguments.at(3));
            } else if (first == QLatin1String("list-recursively")) {
                for (auto entry = gsettings.cbegin(); entry != gsettings.cend(); ++entry) {
                    outcome.standardOutput +=
                        (entry.key().first + u' ' + entry.key().second + u' ' + entry.value() + u'\n')
                            .toUtf8();
                }
            }
        }
        co_return outcome;
    }

    void release() {
        holding = false;
        Completer<bool> release = std::exchange(m_release, {});
        release.complete(true);
    }

private:
    // As gsettings keeps a value: a bare word as a quoted string, the rest as given.
    static QString asGVariantText(const QString& value) {
        bool number = false;
        value.toLongLong(&number);
        return number || value.startsWith(u'\'') || value.startsWith(u'[') ? value : u'\'' + value + u'\'';
    }

    Completer<bool> m_release;
};

} // namespace nelmo::test
