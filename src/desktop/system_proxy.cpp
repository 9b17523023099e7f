#include "desktop/system_proxy.h"

#include "common/common_print.h"

#include <QProcessEnvironment>

namespace nelmo {

DesktopEnvironment DesktopEnvironment::current() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    DesktopEnvironment result;
    if (environment.contains("HOME")) {
        result.home = environment.value("HOME");
    }
    result.family =
        desktopFamily(environment.value("XDG_CURRENT_DESKTOP"), environment.value("KDE_SESSION_VERSION"));
    return result;
}

QCoro::Task<bool> SystemProxy::turnOn(SystemProxyTarget target) {
    auto requesting = request(std::move(target));
    co_return co_await requesting;
}

QCoro::Task<bool> SystemProxy::turnOff() {
    auto requesting = request(std::nullopt);
    co_return co_await requesting;
}

QCoro::Task<bool> SystemProxy::request(Wanted wanted) {
    if (!m_waiting) {
        m_waiting.emplace();
    }
    m_waiting->wanted = std::move(wanted);
    const Completer<bool> done = m_waiting->done;
    if (!m_running) {
        drain();
    }
    auto answer = done.future();
    co_return co_await answer;
}

QCoro::Task<void> SystemProxy::drain() {
    m_running = true;
    while (m_waiting) {
        Waiting batch = std::move(*m_waiting);
        m_waiting.reset();
        bool result = false;
        try {
            auto running = runBatch(std::move(batch.wanted));
            result = co_await running;
        } catch (const std::exception& error) {
            commonPrint().log(QStringLiteral("system proxy: ") + QString::fromUtf8(error.what()),
                              LogLevel::warning);
        }
        batch.done.complete(result);
    }
    m_running = false;
}

QCoro::Task<bool> SystemProxy::runBatch(Wanted wanted) {
    const DesktopEnvironment environment = m_environment();
    if (!environment.home) {
        commonPrint().log("system proxy: HOME is not set", LogLevel::warning);
        co_return false;
    }
    const QList<Command> commands =
        wanted ? systemProxyOnCommands(environment.family, *environment.home, *wanted)
               : systemProxyOffCommands(environment.family, *environment.home);
    bool allSucceeded = true;
    for (const Command& command : commands) {
        auto running = m_runner.run(command);
        const CommandOutcome outcome = co_await running;
        if (!outcome.started) {
            commonPrint().log("system proxy: cannot run " + command.program, LogLevel::warning);
            co_return false;
        }
        if (!outcome.succeeded()) {
            // The remaining settings are still worth writing; the failure is reported all the same.
            commonPrint().log(QStringLiteral("system proxy: %1 exited %2: %3")
                                  .arg(describeCommand(command))
                                  .arg(outcome.exitCode)
                                  .arg(QString::fromUtf8(outcome.standardError)),
                              LogLevel::warning);
            allSucceeded = false;
        }
    }
    co_return allSucceeded;
}

} // namespace nelmo
