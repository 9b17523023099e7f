/*
 * Runs the update loop's tasks and small mode and page changes, reading the core, the global state
 * or the settings and writing the result to a piece of the state.
 */
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"

namespace nelmo {

namespace {

Mode nextMode(Mode mode) {
    switch (mode) {
    case Mode::rule:
        return Mode::global;
    case Mode::global:
        return Mode::direct;
    case Mode::direct:
        break;
    }
    return Mode::rule;
}

qint64 wholeMilliseconds(const DateTime& instant) {
    return instant.microsecondsSinceEpoch() / 1000;
}

} // namespace

UserFeedback& AppController::feedback() {
    return globalState();
}

void AppController::updateRunTime() {
    const std::optional<DateTime>& start = globalState().startTime;
    if (!start) {
        runRecordsAccess().setRunTime(std::nullopt);
        return;
    }
    // Both instants are cut to whole milliseconds before subtracting: a start at 1000.9 ms and a
    // now of 2000.1 ms give 1000, not 999.
    runRecordsAccess().setRunTime(wholeMilliseconds(timerSource().now()) - wholeMilliseconds(*start));
}

QCoro::Task<void> AppController::updateTraffic() {
    // Read once, so that both figures follow the same setting even if it changes during the
    // awaits.
    const bool onlyProxy = settingsAccess().appSetting().onlyStatisticsProxy;
    auto current = m_core.getTraffic(onlyProxy);
    runRecordsAccess().addTraffic(co_await current);
    auto total = m_core.getTotalTraffic(onlyProxy);
    runRecordsAccess().setTotalTraffic(co_await total);
}

void AppController::updateMode() {
    // A copy is edited and stored whole, which keeps the other patch fields.
    ClashConfig patch = settingsAccess().patchClashConfig();
    patch.mode = nextMode(patch.mode);
    settingsAccess().setPatchClashConfig(patch);
}

void AppController::toPage(PageLabel label) {
    viewAccess().setCurrentPageLabel(label);
}

} // namespace nelmo
