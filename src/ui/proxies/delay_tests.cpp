/*
 * Runs delay tests as coroutines that report through `actions`. delayTest cuts the names into
 * batches, testBatch starts one batch's tests together and waits for them, and proxyDelayTest
 * resolves and measures one proxy. `actions` is held by reference across the suspensions, so it
 * must outlive any test still running.
 */
#include "ui/proxies/delay_tests.h"

#include "common/common_print.h"
#include "common/completer.h"
#include "common/exception_text.h"
#include "models/proxies_state.h"

#include <memory>

namespace nelmo {

QCoro::Task<void> proxyDelayTest(DelayTestActions& actions, QString proxyName,
                                 std::optional<QString> testUrl) {
    const std::optional<Profile> profile = actions.currentProfile();
    const SelectedProxyState real = computeRealSelectedProxyState(
        proxyName, actions.groups(), profile ? profile->selectedMap : OrderedMap<QString, QString>());
    // A URL found while resolving the proxy wins over the caller's; one of blanks alone counts as
    // none.
    const bool ownUrl = real.testUrl && !real.testUrl->trimmed().isEmpty();
    const QString url = ownUrl ? *real.testUrl : actions.getRealTestUrl(testUrl);
    if (real.proxyName.isEmpty()) {
        co_return;
    }
    actions.setDelay(Delay{.name = real.proxyName, .url = url, .value = 0});
    // Preset to failure, so an exception below leaves -1 to be recorded in place of the running 0.
    Delay result{.name = real.proxyName, .url = url, .value = -1};
    try {
        auto asking = actions.getDelay(url, real.proxyName);
        result = co_await asking;
    } catch (...) {
        commonPrint().log(
            QStringLiteral("delay test of %1: %2").arg(real.proxyName, errorText(std::current_exception())),
            LogLevel::warning);
    }
    actions.setDelay(result);
}

namespace {

// Starts every test of the batch at once and finishes when the last has.
QCoro::Task<void> testBatch(DelayTestActions& actions, QList<QString> names, std::optional<QString> testUrl) {
    // Set to the full count before any test starts: counting up as they start would let a quick
    // one reach zero early.
    auto remaining = std::make_shared<qsizetype>(names.size());
    Completer<bool> finished;
    for (const QString& name : names) {
        // Started here and left running; the frame keeps its own copies.
        [](DelayTestActions& actions, QString name, std::optional<QString> testUrl,
           std::shared_ptr<qsizetype> remaining, Completer<bool> finished) -> QCoro::Task<void> {
            co_await proxyDelayTest(actions, std::move(name), std::move(testUrl));
            if (--*remaining == 0) {
                finished.complete(true);
            }
        }(actions, name, testUrl, remaining, finished);
    }
    // Completed by the last test alone, so `names` must not be empty; delayTest passes no empty
    // batch.
    co_await finished.future();
}

} // namespace

QCoro::Task<void> delayTest(DelayTestActions& actions, QList<QString> proxyNames,
                            std::optional<QString> testUrl) {
    proxyNames.removeDuplicates();
    // 250 names give batches of 100, 100 and 50.
    for (qsizetype start = 0; start < proxyNames.size(); start += kDelayTestBatchSize) {
        co_await testBatch(actions, proxyNames.mid(start, kDelayTestBatchSize), testUrl);
    }
    actions.addSortNum();
}

} // namespace nelmo
