/*
 * Turns each action into a wait for the connection, a request and a decoded reply.
 * `invokeConnected` does the waiting and sending, and the helpers built on it differ in what a
 * missing reply becomes: `askBool` gives false, `askText` an empty text, `commandText` throws, and
 * `sendOnly` drops the reply altogether. Many of the public calls just encode their data and pick
 * a helper, and that choice decides whether a caller can tell silence from an answer.
 */
#include "core/interface/core_handler_interface.h"

#include "common/background_task.h"
#include "common/common_print.h"
#include "core/core_errors.h"
#include "models/core/delay.h"

namespace nelmo {

// None stands for both a missing connection and a missing reply; only the first is logged here.
// The two waits add up: a delay test may take 10 s to get a connection and then 6 s for its
// answer, 16 s in all.
QCoro::Task<std::optional<ActionResult>>
CoreHandlerInterface::invokeConnected(ActionMethod method, json::value data,
                                      std::optional<std::chrono::milliseconds> timeout) {
    auto connecting = waitConnected(m_connectWait);
    if (!co_await connecting) {
        commonPrint().log(QStringLiteral("Invoke pre %1 timeout no connection within %2 ms")
                              .arg(toStored(method))
                              .arg(m_connectWait.count()),
                          LogLevel::error);
        co_return std::nullopt;
    }
    auto invoking = invoke(method, std::move(data), timeout);
    co_return co_await invoking;
}

// False means either that the core said so or that no reply came, and the caller cannot tell
// which.
QCoro::Task<bool> CoreHandlerInterface::askBool(ActionMethod method, json::value data) {
    auto asking = invokeConnected(method, std::move(data));
    const auto reply = co_await asking;
    co_return reply ? fromJson<bool>(reply->data) : false;
}

QCoro::Task<QString> CoreHandlerInterface::askText(ActionMethod method, json::value data) {
    auto asking = invokeConnected(method, std::move(data));
    const auto reply = co_await asking;
    co_return reply ? fromJson<QString>(reply->data) : QString();
}

// Only a missing reply raises CoreNoAnswerError. The text of a reply that came is returned as it
// stands, for the caller to judge.
QCoro::Task<QString> CoreHandlerInterface::commandText(ActionMethod method, json::value data) {
    auto asking = invokeConnected(method, std::move(data));
    const auto reply = co_await asking;
    if (!reply) {
        throw CoreNoAnswerError();
    }
    co_return fromJson<QString>(reply->data);
}

// Does not wait for a connection: the action goes out once there is one, or is given up with a log
// entry after `m_connectWait`.
void CoreHandlerInterface::sendOnly(ActionMethod method) {
    // Not awaited: the task runs on by itself and its reply, if any, is dropped.
    invokeConnected(method);
}

// Not a coroutine: `params` is encoded before the call returns, so it need not outlive it. The
// other one-line calls work the same way.
QCoro::Task<bool> CoreHandlerInterface::init(const InitParams& params) {
    return askBool(ActionMethod::initClash, encodedParams(params));
}

QCoro::Task<bool> CoreHandlerInterface::isInit() {
    return askBool(ActionMethod::getIsInit);
}

// Moves the report into the worker's task and on into the decoder; the lambda is `mutable` because
// a captured value could not be moved from otherwise.
QCoro::Task<ProxiesData> CoreHandlerInterface::getProxies() {
    auto asking = getProxiesReport();
    std::optional<json::value> report = co_await asking;
    if (!report) {
        co_return ProxiesData{};
    }
    // A report of thousands of proxies takes tens of milliseconds to decode: not on this thread.
    auto decoding = runInBackground(
        [report = std::move(*report)]() mutable { return takeProxiesData(std::move(report)); });
    co_return co_await decoding;
}

// None means no reply; a reply whose data is JSON null still gives a value.
QCoro::Task<std::optional<json::value>> CoreHandlerInterface::getProxiesReport() {
    auto asking = invokeConnected(ActionMethod::getProxies);
    std::optional<ActionResult> reply = co_await asking;
    if (!reply) {
        co_return std::nullopt;
    }
    co_return std::move(reply->data);
}

QCoro::Task<QString> CoreHandlerInterface::validateConfig(const QString& path) {
    return commandText(ActionMethod::validateConfig, toJsonString(path));
}

QCoro::Task<QString> CoreHandlerInterface::updateConfig(const UpdateParams& params) {
    return commandText(ActionMethod::updateConfig, encodedParams(params));
}

QCoro::Task<QString> CoreHandlerInterface::setupConfig(const SetupParams& params) {
    return commandText(ActionMethod::setupConfig, encodedParams(params));
}

// Failure takes two ways: no reply throws, while an error the core reports comes back inside the
// Result.
QCoro::Task<Result<json::value>> CoreHandlerInterface::getConfig(const QString& path) {
    auto asking = invokeConnected(ActionMethod::getConfig, toJsonString(path));
    std::optional<ActionResult> reply = co_await asking;
    if (!reply) {
        throw CoreNoAnswerError();
    }
    co_return toResult(std::move(*reply));
}

QCoro::Task<QString> CoreHandlerInterface::changeProxy(const ChangeProxyParams& params) {
    return askText(ActionMethod::changeProxy, encodedParams(params));
}

QCoro::Task<QString> CoreHandlerInterface::getTraffic(bool onlyProxy) {
    return askText(ActionMethod::getTraffic, onlyProxy);
}

QCoro::Task<QString> CoreHandlerInterface::getTotalTraffic(bool onlyProxy) {
    return askText(ActionMethod::getTotalTraffic, onlyProxy);
}

void CoreHandlerInterface::resetTraffic() {
    sendOnly(ActionMethod::resetTraffic);
}

// Both strings are read again after the wait, so the caller must keep them alive until the task is
// done.
QCoro::Task<QString> CoreHandlerInterface::asyncTestDelay(const QString& testUrl, const QString& proxyName) {
    // The core gets 5 s for the test; the call itself waits a little longer for the answer.
    auto testing = invokeConnected(
        ActionMethod::asyncTestDelay,
        encodedParams(DelayTestParams{proxyName, DelayTestParams::timeoutMs, testUrl}), kDelayTestTimeout);
    const auto reply = co_await testing;
    if (reply) {
        co_return fromJson<QString>(reply->data);
    }
    // Without a reply the caller still gets JSON text to decode: a Delay for the same proxy and
    // URL, with -1 as its last value.
    co_return QString::fromUtf8(serializeJson(toJson(Delay{proxyName, testUrl, -1})));
}

QCoro::Task<QString> CoreHandlerInterface::getConnections() {
    return askText(ActionMethod::getConnections);
}

QCoro::Task<bool> CoreHandlerInterface::closeConnections() {
    return askBool(ActionMethod::closeConnections);
}

QCoro::Task<bool> CoreHandlerInterface::resetConnections() {
    return askBool(ActionMethod::resetConnections);
}

QCoro::Task<bool> CoreHandlerInterface::closeConnection(const QString& id) {
    return askBool(ActionMethod::closeConnection, toJsonString(id));
}

QCoro::Task<QString> CoreHandlerInterface::getExternalProviders() {
    return askText(ActionMethod::getExternalProviders);
}

QCoro::Task<QString> CoreHandlerInterface::getExternalProvider(const QString& name) {
    return askText(ActionMethod::getExternalProvider, toJsonString(name));
}

QCoro::Task<QString> CoreHandlerInterface::updateGeoData(const UpdateGeoDataParams& params) {
    return commandText(ActionMethod::updateGeoData, encodedParams(params));
}

void CoreHandlerInterface::startLog() {
    sendOnly(ActionMethod::startLog);
}

void CoreHandlerInterface::stopLog() {
    sendOnly(ActionMethod::stopLog);
}

QCoro::Task<bool> CoreHandlerInterface::startListener() {
    return askBool(ActionMethod::startListener);
}

QCoro::Task<bool> CoreHandlerInterface::stopListener() {
    return askBool(ActionMethod::stopListener);
}

QCoro::Task<QString> CoreHandlerInterface::getMemory() {
    return askText(ActionMethod::getMemory);
}

QCoro::Task<bool> CoreHandlerInterface::forceGc() {
    return askBool(ActionMethod::forceGc);
}

QCoro::Task<bool> CoreHandlerInterface::crash() {
    return askBool(ActionMethod::crash);
}

// The core is asked to delete the file; without a reply it may or may not be gone, so this throws
// rather than returning an empty text.
QCoro::Task<QString> CoreHandlerInterface::deleteFile(const QString& path) {
    return commandText(ActionMethod::deleteFile, toJsonString(path));
}

} // namespace nelmo
