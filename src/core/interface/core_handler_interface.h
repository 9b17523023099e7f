#pragma once

#include "common/json.h"
#include "enum/enums.h"
#include "models/core/action_result.h"
#include "models/core/core_params.h"
#include "models/core/proxies_data.h"
#include "models/core/update_params.h"
#include "models/result.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

namespace nelmo {

// One typed call per action the application sends to the core. Each call waits (bounded) for the
// core's connection, sends the action and turns the reply into a value; read-only queries give a fixed
// default when no reply comes, while calls that change the core's state fail with CoreNoAnswerError,
// because their outcome is then unknown. The transport (`invoke` and the life-cycle operations) is the
// implementation's: CoreService for the real core.
class CoreHandlerInterface {
public:
    virtual ~CoreHandlerInterface() = default;

    // Sends one action and gives its reply, or none when none came in time (180 s unless given) or the
    // link was shut down meanwhile.
    virtual QCoro::Task<std::optional<ActionResult>>
    invoke(ActionMethod method, json::value data = nullptr,
           std::optional<std::chrono::milliseconds> timeout = {}) = 0;
    // Makes sure the core runs and is connected; an empty text on success, else a sentence for the user.
    virtual QCoro::Task<QString> preload() = 0;
    // Drops the connection, answers waiting requests with none and stops the core; false when there was
    // nothing to stop.
    virtual QCoro::Task<bool> shutdown(bool wait) = 0;
    // Shuts down and removes the socket.
    virtual QCoro::Task<bool> destroy() = 0;
    // Whether the core is connected now.
    virtual bool isCompleted() const = 0;
    // Waits at most `limit` for the core's connection; whether it is connected.
    virtual QCoro::Task<bool> waitConnected(std::chrono::milliseconds limit) = 0;

    QCoro::Task<bool> init(const InitParams& params);
    QCoro::Task<bool> isInit();
    QCoro::Task<ProxiesData> getProxies();
    // The getProxies reply's data as it came, for a caller that decodes it on a worker of its own; none
    // when the core does not answer.
    QCoro::Task<std::optional<json::value>> getProxiesReport();
    QCoro::Task<QString> validateConfig(const QString& path);
    QCoro::Task<QString> updateConfig(const UpdateParams& params);
    QCoro::Task<QString> setupConfig(const SetupParams& params);
    // The parsed configuration, or the core's error text.
    QCoro::Task<Result<json::value>> getConfig(const QString& path);
    QCoro::Task<QString> changeProxy(const ChangeProxyParams& params);
    QCoro::Task<QString> getTraffic(bool onlyProxy);
    QCoro::Task<QString> getTotalTraffic(bool onlyProxy);
    void resetTraffic();
    QCoro::Task<QString> asyncTestDelay(const QString& testUrl, const QString& proxyName);
    QCoro::Task<QString> getConnections();
    QCoro::Task<bool> closeConnections();
    QCoro::Task<bool> resetConnections();
    QCoro::Task<bool> closeConnection(const QString& id);
    QCoro::Task<QString> getExternalProviders();
    QCoro::Task<QString> getExternalProvider(const QString& name);
    QCoro::Task<QString> updateGeoData(const UpdateGeoDataParams& params);
    void startLog();
    void stopLog();
    QCoro::Task<bool> startListener();
    QCoro::Task<bool> stopListener();
    QCoro::Task<QString> getMemory();
    QCoro::Task<bool> forceGc();
    QCoro::Task<bool> crash();
    QCoro::Task<QString> deleteFile(const QString& path);

    // The time-out of a delay test, above the 5 s the core itself is given.
    static constexpr std::chrono::milliseconds kDelayTestTimeout{6000};

private:
    QCoro::Task<std::optional<ActionResult>>
    invokeConnected(ActionMethod method, json::value data = nullptr,
                    std::optional<std::chrono::milliseconds> timeout = {});
    QCoro::Task<bool> askBool(ActionMethod method, json::value data = nullptr);
    QCoro::Task<QString> askText(ActionMethod method, json::value data = nullptr);
    QCoro::Task<QString> commandText(ActionMethod method, json::value data);
    void sendOnly(ActionMethod method);

    std::chrono::milliseconds m_connectWait{10'000};
};

} // namespace nelmo
