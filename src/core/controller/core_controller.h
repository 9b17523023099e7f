#pragma once

#include "core/compute_groups.h"
#include "core/interface/core_handler_interface.h"
#include "models/core/delay.h"
#include "models/core/external_provider.h"
#include "models/tracker_info.h"
#include "models/traffic.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

// The facade through which the application asks anything of the core: one operation per need, with
// the replies decoded into records, plus the few operations that also handle files (the geo data at
// initialisation, the temporary file of a validation, the profile path of `getConfig`).
class CoreController {
public:
    // The geo data files the core needs in the home directory, in the order they are checked.
    static const QStringList kGeoFileNames;

    // `link` must outlive the controller.
    explicit CoreController(CoreHandlerInterface& link);

    // The process-wide facade over the process-wide core service.
    static CoreController& instance();

    // Where `initGeo` copies missing geo files from (the files bundled beside the application by default).
    void setGeoAssetDir(const QString& dir) { m_geoAssetDir = dir; }
    // What happens when a geo file cannot be copied: by default the text is logged as an error and the
    // process ends with exit code 1. The application replaces it to show the text first.
    void setGeoFailureHandler(std::function<void(const QString&)> handler) {
        m_geoFailure = std::move(handler);
    }

    QCoro::Task<QString> preload();
    // Copies each missing geo data file into the home directory, atomically, and replaces the text
    // placeholders that early builds put there. Throws when the home directory cannot be created; a
    // failed copy goes to the geo failure handler and gives false.
    bool initGeo();
    QCoro::Task<bool> init(int version);
    QCoro::Task<bool> isInit();
    bool isCompleted() const;
    // `preloadInvoke` runs right after the request is sent, before the reply arrives.
    QCoro::Task<QString> setupConfig(const SetupParams& params, std::function<void()> preloadInvoke = {});
    QCoro::Task<QString> updateConfig(const UpdateParams& params);
    // The parsed configuration of a profile, its "rule" key renamed "rules". Throws with the core's error
    // text when the core cannot read it.
    QCoro::Task<json::object> getConfig(qint64 profileId);
    QCoro::Task<QString> validateConfig(const QString& path);
    // Validates a configuration given as text through a private temporary file, deleted afterwards.
    QCoro::Task<QString> validateConfigWithData(const QString& text);
    QCoro::Task<ProxiesData> getProxies();
    // The core's groups, built and sorted on a worker thread; empty when the core does not answer.
    QCoro::Task<QList<Group>> getProxiesGroups(QString defaultTestUrl, DelayMap delayMap,
                                               OrderedMap<QString, QString> selectedMap,
                                               ProxiesSortType sortType);
    QCoro::Task<QString> changeProxy(const ChangeProxyParams& params);
    QCoro::Task<Delay> getDelay(const QString& testUrl, const QString& proxyName);
    QCoro::Task<QList<ExternalProvider>> getExternalProviders();
    // None when the core knows no provider of that name.
    QCoro::Task<std::optional<ExternalProvider>> getExternalProvider(const QString& name);
    QCoro::Task<QString> updateGeoData(const UpdateGeoDataParams& params);
    QCoro::Task<Traffic> getTraffic(bool onlyProxy);
    QCoro::Task<Traffic> getTotalTraffic(bool onlyProxy);
    void resetTraffic();
    // An empty list when the core does not answer.
    QCoro::Task<QList<TrackerInfo>> getConnections();
    void closeConnection(const QString& id);
    void closeConnections();
    void resetConnections();
    QCoro::Task<bool> startListener();
    QCoro::Task<bool> stopListener();
    void startLog();
    void stopLog();
    QCoro::Task<qint64> getMemory();
    QCoro::Task<void> requestGc();
    QCoro::Task<void> crash();
    QCoro::Task<QString> deleteFile(const QString& path);
    QCoro::Task<void> shutdown(bool wait);
    QCoro::Task<void> destroy();

private:
    CoreHandlerInterface& m_link;
    QString m_geoAssetDir;
    std::function<void(const QString&)> m_geoFailure;
};

} // namespace nelmo
