#include "common/common_print.h"
#include "common/exception_text.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"

#include <chrono>

namespace nelmo {

namespace {

constexpr std::chrono::milliseconds passGap{1000};

} // namespace

QCoro::Task<void> GlobalState::handleStart(CoreController& core, QList<UpdateTask> tasks) {
    if (!startTime) {
        startTime = timerSource().now();
    }
    auto listening = core.startListener();
    co_await listening;
    // Nobody waits for a pass: the loop runs on by its timer.
    startUpdateTasks(std::move(tasks));
}

QCoro::Task<void> GlobalState::handleStop(CoreController& core) {
    startTime.reset();
    // Stopped before the listener's answer, so a pass that ends meanwhile arms nothing.
    stopUpdateTasks();
    auto stopping = core.stopListener();
    co_await stopping;
}

QCoro::Task<void> GlobalState::startUpdateTasks(std::optional<QList<UpdateTask>> tasks) {
    if (updateTimer) {
        co_return;
    }
    if (tasks) {
        updateTasks = std::move(*tasks);
    }
    if (updateTasks.isEmpty()) {
        co_return;
    }
    m_loopWanted = true;
    if (m_passRunning) {
        // The running pass arms the next one when it ends.
        co_return;
    }
    auto pass = executorUpdateTask();
    co_await pass;
    if (m_loopWanted && !updateTimer) {
        armUpdateTimer();
    }
}

QCoro::Task<void> GlobalState::executorUpdateTask() {
    // A copy: the list may be replaced while a task waits, and the pass goes on with the list it began.
    const QList<UpdateTask> tasks = updateTasks;
    m_passRunning = true;
    for (const UpdateTask& task : tasks) {
        try {
            auto running = task();
            co_await running;
        } catch (...) {
            // One failing task neither ends the loop nor keeps the others of the pass from running.
            commonPrint().log(QStringLiteral("update task failed: ") + errorText(std::current_exception()),
                              LogLevel::warning);
        }
    }
    m_passRunning = false;
}

void GlobalState::armUpdateTimer() {
    updateTimer = timerSource().start(passGap, [this] {
        updateTimer.reset();
        startUpdateTasks();
    });
}

void GlobalState::stopUpdateTasks() {
    m_loopWanted = false;
    if (updateTimer) {
        timerSource().cancel(*updateTimer);
        updateTimer.reset();
    }
}

bool GlobalState::isStart() const {
    return startTime && *startTime < timerSource().now();
}

} // namespace nelmo
