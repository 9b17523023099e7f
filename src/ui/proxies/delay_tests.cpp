#include "ui/proxies/delay_tests.h"

#include "common/common_print.h"
#include "common/completer.h"
#include "common/exception_text.h"
#include "controller/app_controller.h"
#include "models/proxies_state.h"

#include <memory>

namespace nelmo {

QList<Group> AppDelayTestHost::groups() const {
    return m_controller.groups();
}

OrderedMap<QString, QString> AppDelayTestHost::selectedMap() const {
    const std::optional<Profile> profile = m_controller.currentProfile();
    return profile ? profile->selectedMap : OrderedMap<QString, QString>();
}

QString AppDelayTestHost::realTestUrl(const std::optional<QString>& url) const {
    return m_controller.getRealTestUrl(url);
}

QCoro::Task<Delay> AppDelayTestHost::getDelay(QString testUrl, QString proxyName) {
    return m_controller.getDelay(std::move(testUrl), std::move(proxyName));
}

void AppDelayTestHost::setDelay(const Delay& delay) {
    m_controller.setDelay(delay);
}

void AppDelayTestHost::addSortNum() {
    m_controller.addSortNum();
}

QCoro::Task<void> proxyDelayTest(DelayTestHost& host, QString proxyName, std::optional<QString> testUrl) {
    const SelectedProxyState real =
        computeRealSelectedProxyState(proxyName, host.groups(), host.selectedMap());
    const bool ownUrl = real.testUrl && !real.testUrl->trimmed().isEmpty();
    const QString url = ownUrl ? *real.testUrl : host.realTestUrl(testUrl);
    if (real.proxyName.isEmpty()) {
        co_return;
    }
    host.setDelay(Delay{.name = real.proxyName, .url = url, .value = 0});
    Delay result{.name = real.proxyName, .url = url, .value = -1};
    try {
        auto asking = host.getDelay(url, real.proxyName);
        result = co_await asking;
    } catch (...) {
        commonPrint().log(
            QStringLiteral("delay test of %1: %2").arg(real.proxyName, errorText(std::current_exception())),
            LogLevel::warning);
    }
    host.setDelay(result);
}

namespace {

// Starts every test of the batch at once and finishes when the last has.
QCoro::Task<void> testBatch(DelayTestHost& host, QList<QString> names, std::optional<QString> testUrl) {
    auto remaining = std::make_shared<qsizetype>(names.size());
    Completer<bool> finished;
    for (const QString& name : names) {
        // Started here and left running; the frame keeps its own copies.
        [](DelayTestHost& host, QString name, std::optional<QString> testUrl,
           std::shared_ptr<qsizetype> remaining, Completer<bool> finished) -> QCoro::Task<void> {
            co_await proxyDelayTest(host, std::move(name), std::move(testUrl));
            if (--*remaining == 0) {
                finished.complete(true);
            }
        }(host, name, testUrl, remaining, finished);
    }
    co_await finished.future();
}

} // namespace

QCoro::Task<void> delayTest(DelayTestHost& host, QList<QString> proxyNames, std::optional<QString> testUrl) {
    proxyNames.removeDuplicates();
    for (qsizetype start = 0; start < proxyNames.size(); start += kDelayTestBatchSize) {
        co_await testBatch(host, proxyNames.mid(start, kDelayTestBatchSize), testUrl);
    }
    host.addSortNum();
}

} // namespace nelmo
