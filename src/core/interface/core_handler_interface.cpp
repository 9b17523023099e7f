#include "core/interface/core_handler_interface.h"

#include "common/common_print.h"
#include "core/core_errors.h"
#include "models/core/delay.h"

namespace nelmo {

namespace {} // namespace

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

QCoro::Task<QString> CoreHandlerInterface::commandText(ActionMethod method, json::value data) {
    auto asking = invokeConnected(method, std::move(data));
    const auto reply = co_await asking;
    if (!reply) {
        throw CoreNoAnswerError();
    }
    co_return fromJson<QString>(reply->data);
}

void CoreHandlerInterface::sendOnly(ActionMethod method) {
    // Not awaited: the task runs on by itself and its reply, if any, is dropped.
    invokeConnected(method);
}

QCoro::Task<bool> CoreHandlerInterface::init(const InitParams& params) {
    auto asking = askBool(ActionMethod::initClash, encodedParams(params));
    co_return co_await asking;
}

QCoro::Task<bool> CoreHandlerInterface::isInit() {
    auto asking = askBool(ActionMethod::getIsInit);
    co_return co_await asking;
}

QCoro::Task<ProxiesData> CoreHandlerInterface::getProxies() {
    auto asking = invokeConnected(ActionMethod::getProxies);
    const auto reply = co_await asking;
    co_return reply ? fromJson<ProxiesData>(reply->data) : ProxiesData{};
}

QCoro::Task<QString> CoreHandlerInterface::validateConfig(const QString& path) {
    auto asking = commandText(ActionMethod::validateConfig, toJsonString(path));
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::updateConfig(const UpdateParams& params) {
    auto asking = commandText(ActionMethod::updateConfig, encodedParams(params));
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::setupConfig(const SetupParams& params) {
    auto asking = commandText(ActionMethod::setupConfig, encodedParams(params));
    co_return co_await asking;
}

QCoro::Task<Result<json::value>> CoreHandlerInterface::getConfig(const QString& path) {
    auto asking = invokeConnected(ActionMethod::getConfig, toJsonString(path));
    const auto reply = co_await asking;
    if (!reply) {
        throw CoreNoAnswerError();
    }
    co_return toResult(*reply);
}

QCoro::Task<QString> CoreHandlerInterface::changeProxy(const ChangeProxyParams& params) {
    auto asking = askText(ActionMethod::changeProxy, encodedParams(params));
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::getTraffic(bool onlyProxy) {
    auto asking = askText(ActionMethod::getTraffic, onlyProxy);
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::getTotalTraffic(bool onlyProxy) {
    auto asking = askText(ActionMethod::getTotalTraffic, onlyProxy);
    co_return co_await asking;
}

void CoreHandlerInterface::resetTraffic() {
    sendOnly(ActionMethod::resetTraffic);
}

QCoro::Task<QString> CoreHandlerInterface::asyncTestDelay(const QString& testUrl, const QString& proxyName) {
    // The core gets 5 s for the test; the call itself waits a little longer for the answer.
    auto testing = invokeConnected(
        ActionMethod::asyncTestDelay,
        encodedParams(DelayTestParams{proxyName, DelayTestParams::timeoutMs, testUrl}), kDelayTestTimeout);
    const auto reply = co_await testing;
    if (reply) {
        co_return fromJson<QString>(reply->data);
    }
    co_return QString::fromUtf8(serializeJson(toJson(Delay{proxyName, testUrl, -1})));
}

QCoro::Task<QString> CoreHandlerInterface::getConnections() {
    auto asking = askText(ActionMethod::getConnections);
    co_return co_await asking;
}

QCoro::Task<bool> CoreHandlerInterface::closeConnections() {
    auto asking = askBool(ActionMethod::closeConnections);
    co_return co_await asking;
}

QCoro::Task<bool> CoreHandlerInterface::resetConnections() {
    auto asking = askBool(ActionMethod::resetConnections);
    co_return co_await asking;
}

QCoro::Task<bool> CoreHandlerInterface::closeConnection(const QString& id) {
    auto asking = askBool(ActionMethod::closeConnection, toJsonString(id));
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::getExternalProviders() {
    auto asking = askText(ActionMethod::getExternalProviders);
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::getExternalProvider(const QString& name) {
    auto asking = askText(ActionMethod::getExternalProvider, toJsonString(name));
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::updateGeoData(const UpdateGeoDataParams& params) {
    auto asking = commandText(ActionMethod::updateGeoData, encodedParams(params));
    co_return co_await asking;
}

void CoreHandlerInterface::startLog() {
    sendOnly(ActionMethod::startLog);
}

void CoreHandlerInterface::stopLog() {
    sendOnly(ActionMethod::stopLog);
}

QCoro::Task<bool> CoreHandlerInterface::startListener() {
    auto asking = askBool(ActionMethod::startListener);
    co_return co_await asking;
}

QCoro::Task<bool> CoreHandlerInterface::stopListener() {
    auto asking = askBool(ActionMethod::stopListener);
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::getMemory() {
    auto asking = askText(ActionMethod::getMemory);
    co_return co_await asking;
}

QCoro::Task<bool> CoreHandlerInterface::forceGc() {
    auto asking = askBool(ActionMethod::forceGc);
    co_return co_await asking;
}

QCoro::Task<bool> CoreHandlerInterface::crash() {
    auto asking = askBool(ActionMethod::crash);
    co_return co_await asking;
}

QCoro::Task<QString> CoreHandlerInterface::deleteFile(const QString& path) {
    auto asking = commandText(ActionMethod::deleteFile, toJsonString(path));
    co_return co_await asking;
}

} // namespace nelmo
