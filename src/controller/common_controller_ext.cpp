#include "common/common_print.h"
#include "common/exception_text.h"
#include "controller/app_controller.h"
#include "controller/error_wording.h"
#include "controller/global_state.h"
#include "controller/state_access.h"
#include "core/controller/core_controller.h"
#include "net/url_redaction.h"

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

void AppController::reportRunFailure(std::exception_ptr failure, const std::optional<QString>& title,
                                     bool silence) {
    // No stack trace is kept for C++ exceptions, so that part of the line stays empty. A URL in the
    // error keeps only its origin: subscription links carry account tokens.
    const QString shownTitle = title ? *title : QStringLiteral("null");
    commonPrint().log(shownTitle + QStringLiteral(" ===> ") + redactUrls(errorText(failure)) +
                          QStringLiteral(", "),
                      LogLevel::warning);
    const QString text = describeErrorForUser(failure);
    if (silence) {
        globalState().showNotifier(text);
        return;
    }
    // The dialog is not waited for.
    globalState().showMessage(text, true, title);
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
