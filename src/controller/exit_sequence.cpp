#include "controller/exit_sequence.h"

#include "controller/run_detached.h"

#include <vector>

namespace nelmo {

QCoro::Task<void> ExitSequence::run() {
    if (m_running) {
        co_return;
    }
    m_running = true;
    m_steps.armWatchdog(watchdogDelay);
    // Tasks start at once: all clean-ups run side by side, then each is awaited.
    std::vector<QCoro::Task<void>> cleanups;
    for (const ExitSteps::Step& cleanup : std::as_const(m_steps.desktopCleanups)) {
        cleanups.push_back(runDetached(cleanup(), QStringLiteral("exit clean-up")));
    }
    for (QCoro::Task<void>& cleanup : cleanups) {
        co_await cleanup;
    }
    auto shutdown = runDetached(m_steps.shutdownCore(), QStringLiteral("core shutdown"));
    co_await shutdown;
    commonPrint().log(QStringLiteral("exit"));
    m_steps.endProcess(0);
}

} // namespace nelmo
