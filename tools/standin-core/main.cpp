// NelmoCore stand-in: plays the external proxy engine for development, demos and tests.
// Usage: NelmoCore <socket path>. Test controls come from the environment (see README.md).

#include "common/unix_signal_notifier.h"
#include "standin_core.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

// Turns the one argument and the environment into options and a scenario, then hands both to a
// StandinCore that works until the event loop ends. A wrong argument count or a scenario that
// cannot be loaded gives exit code 2 before any core exists.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: NelmoCore <socket path>\n");
        return 2;
    }
    using namespace nelmo::standin;
    Options options;
    options.socketPath = QString::fromLocal8Bit(argv[1]);
    options.recordPath = qEnvironmentVariable("NELMO_STANDIN_RECORD");
    options.controlPath = qEnvironmentVariable("NELMO_STANDIN_CONTROL");
    // An unset or non-numeric seed becomes 0, so runs without one still share the same delays.
    options.seed = qEnvironmentVariable("NELMO_STANDIN_SEED").toUInt();
    Scenario scenario;
    try {
        scenario = Scenario::fromFile(qEnvironmentVariable("NELMO_STANDIN_SCENARIO"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    StandinCore core(options, std::move(scenario));
    nelmo::UnixSignalNotifier signals({SIGTERM, SIGINT});
    // Both slots hang on the same signal and run in connection order, so the signal is recorded
    // and the link told to close before quit asks the event loop to end.
    QObject::connect(&signals, &nelmo::UnixSignalNotifier::received, &core, &StandinCore::stopBySignal);
    QObject::connect(&signals, &nelmo::UnixSignalNotifier::received, &app, &QCoreApplication::quit);
    core.start();
    return app.exec();
}
