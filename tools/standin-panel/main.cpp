// standin-panel: a provider's panel played on 127.0.0.1 for development and demos.
// Usage: standin-panel [--scenario <file.json>] [--state <file.json>] [--port <n>] [--prefix </api/v1>]

#include "common/unix_signal_notifier.h"
#include "standin_panel.h"
#include "state_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

using namespace nelmo::standin_panel;

namespace {

constexpr quint16 kDefaultPort = 18180;

void printLine(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    // Piped output is buffered in blocks; without the flush a reader would not see the line while
    // the panel runs.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in for a provider's panel on 127.0.0.1."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("scenario"),
                      QStringLiteral("The dataset (JSON); the demo dataset without it."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("state"),
                      QStringLiteral("Where accounts, sessions and orders are kept between runs (default "
                                     "%1; with --scenario, nowhere unless given).")
                          .arg(defaultStateFilePath()),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("The port (default %1).").arg(kDefaultPort),
                      QStringLiteral("n"), QString::number(kDefaultPort)});
    parser.addOption({QStringLiteral("prefix"), QStringLiteral("A path prefix for the API, as /api/v1."),
                      QStringLiteral("path")});
    // Prints the help or an option error and exits by itself, so the code below sees only options
    // that parsed.
    parser.process(app);

    bool portValid = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&portValid);
    // The range is checked before the cast to quint16, which would turn 65537 into 1. Text that is
    // no number fails through portValid.
    if (!portValid || port == 0 || port > 65535) {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(QStringLiteral("port"))));
        return 2;
    }
    // Errors thrown while loading, restoring or starting end in the handler below: a message on
    // stderr and exit code 2, as for a bad port.
    try {
        const bool scenario = parser.isSet(QStringLiteral("scenario"));
        PanelData data =
            scenario ? readScenarioFile(parser.value(QStringLiteral("scenario"))) : demoPanelData();
        StandinPanel panel(std::move(data),
                           {.prefix = parser.value(QStringLiteral("prefix")), .port = quint16(port)});
        // An explicit --state wins; a scenario alone gives an empty path, which turns keeping
        // state off, so its dataset starts fresh on each run; with neither option the default file
        // is used.
        const QString statePath = parser.isSet(QStringLiteral("state"))
                                      ? parser.value(QStringLiteral("state"))
                                  : scenario ? QString()
                                             : defaultStateFilePath();
        if (!statePath.isEmpty()) {
            const auto state = readStateFile(statePath);
            // No state read is not an error here: the panel then keeps the dataset it was built
            // with. Restoring comes before start(), so requests meet the restored accounts.
            if (state) {
                restoreState(panel.store(), *state);
            }
            // Both texts go into one arg() call, so a "%1" within the path is not taken for a
            // placeholder.
            printLine(
                QStringLiteral("%1 %2 (delete it to start over)")
                    .arg(state ? QStringLiteral("state kept in") : QStringLiteral("state will be kept in"),
                         statePath));
            // The path is copied because it is local to this block's setup, while the panel is
            // captured by reference and owns the callback.
            panel.onAnswered = [&panel, statePath] {
                try {
                    writeStateFile(statePath, panel.store());
                } catch (const std::exception& error) {
                    // A failed write is reported and swallowed, so the panel goes on answering
                    // with its state in memory.
                    std::fprintf(stderr, "%s\n", error.what());
                }
            };
        }
        panel.store().onEmailCode = [](const QString& email, const QString& code) {
            printLine(QStringLiteral("e-mail code for %1: %2").arg(email, code));
        };
        panel.start();
        printLine(QStringLiteral("stand-in panel at %1").arg(panel.base()));
        // The list is read after the restore, so it shows the accounts in force and not just those
        // of the dataset.
        for (const Account& account : panel.store().accounts) {
            printLine(QStringLiteral("  sign in with %1 / %2").arg(account.email, account.password));
        }
        // The signals become a normal quit(): exec() returns and the panel is destroyed in order
        // instead of the process being killed.
        nelmo::UnixSignalNotifier signals({SIGTERM, SIGINT});
        QObject::connect(&signals, &nelmo::UnixSignalNotifier::received, &app, &QCoreApplication::quit);
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
