#pragma once

// The orderly end of the process, the only one apart from the early exits of start-up: the desktop
// cleaned up (system proxy off, tray removed) side by side, then the core shut down (its socket file
// removed), "exit" logged and the process ended with code 0. A watchdog ends the process 3 s after the
// exit began, whatever is still running, so an exit never hangs.

#include <QCoroTask>
#include <QList>
#include <chrono>
#include <functional>

namespace nelmo {

struct ExitSteps {
    using Step = std::function<QCoro::Task<void>()>;

    // Run side by side first.
    QList<Step> desktopCleanups;
    // Answers the pending requests, ends the core and removes its socket file.
    Step shutdownCore;
    // Closes the window and ends the event loop with the code.
    std::function<void(int exitCode)> endProcess;
    // Ends the process with code 0 after the delay, whatever runs then.
    std::function<void(std::chrono::milliseconds delay)> armWatchdog;
};

class ExitSequence {
public:
    static constexpr std::chrono::seconds watchdogDelay{3};

    explicit ExitSequence(ExitSteps steps)
        : m_steps(std::move(steps)) {}

    // Arms the watchdog and runs the steps; a failing step is logged and the next runs all the same.
    // An exit asked for while one runs changes nothing.
    QCoro::Task<void> run();

private:
    ExitSteps m_steps;
    bool m_running = false;
};

} // namespace nelmo
