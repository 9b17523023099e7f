#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/state_access.h"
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
        ref().setRunTime(std::nullopt);
        return;
    }
    ref().setRunTime(wholeMilliseconds(timerSource().now()) - wholeMilliseconds(*start));
}

QCoro::Task<void> AppController::updateTraffic() {
    StateAccess& state = ref();
    const bool onlyProxy = state.appSetting().onlyStatisticsProxy;
    auto current = m_core.getTraffic(onlyProxy);
    state.addTraffic(co_await current);
    auto total = m_core.getTotalTraffic(onlyProxy);
    state.setTotalTraffic(co_await total);
}

void AppController::updateMode() {
    StateAccess& state = ref();
    ClashConfig patch = state.patchClashConfig();
    patch.mode = nextMode(patch.mode);
    state.setPatchClashConfig(patch);
}

void AppController::toPage(PageLabel label) {
    ref().setCurrentPageLabel(label);
}

} // namespace nelmo
