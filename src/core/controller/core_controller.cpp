/*
 * Turns the application's requests into calls on the core's link and the link's replies into typed
 * values. Much of it forwards one call and awaits its answer; the rest prepares files before
 * asking, or decodes JSON text and settles what an empty reply means. Start-up goes through init,
 * which puts the geo data files into the home folder before the core hears of that folder. A
 * failure is either thrown to whoever awaits the task or returned as the link's own text or bool.
 */
#include "core/controller/core_controller.h"

#include "common/background_task.h"
#include "common/common_print.h"
#include "core/core_errors.h"
#include "core/service/core_service.h"
#include "core/service/decode_json_task.h"
#include "storage/app_path.h"
#include "storage/file_ext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdlib>

namespace nelmo {

namespace {

// The default handler for a failed geo data copy. It ends the process, so the false that initGeo
// returns after a failure is seen only with a handler that returns.
void logAndExit(const QString& text) {
    commonPrint().log(text, LogLevel::error);
    std::exit(EXIT_FAILURE);
}

// Copies one bundled file to `target` through a temporary sibling, so a failed copy never leaves a
// partial file that would count as present at the next start. Gives the failure, empty on success.
QString copyAtomically(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return in.errorString();
    }
    QSaveFile out(target);
    // The steps stop at the first failure, so commit, which puts the new file in place of the
    // target, runs only after a whole write. Returning without it discards the temporary file and
    // leaves the target as it was.
    if (!out.open(QIODevice::WriteOnly) || !FileExt::writeWhole(out, in.readAll()) || !out.commit()) {
        return out.errorString();
    }
    return {};
}

// Early builds bundled a line of text in place of each geo data file. A home folder that still holds
// one gets the real file; any other file there, the user's own or one the core updated, is kept.
bool isOldPlaceholder(const QString& path, const QString& name) {
    // The text holds the file's own name, so its length differs by file: 38 bytes plus the name,
    // which makes 47 for GEOIP.dat. The size is compared first, so a real data file of another
    // length is ruled out without being opened or read.
    const QByteArray placeholder =
        QStringLiteral("NELMO placeholder %1: not real geo data\n").arg(name).toUtf8();
    QFile file(path);
    return file.size() == placeholder.size() && file.open(QIODevice::ReadOnly) &&
           file.readAll() == placeholder;
}

} // namespace

// Each name serves both as the source in the asset folder and as the target in the home folder.
const QStringList CoreController::kGeoFileNames{QStringLiteral("GEOIP.metadb"), QStringLiteral("GEOIP.dat"),
                                                QStringLiteral("GEOSITE.dat"), QStringLiteral("ASN.mmdb")};

// The link is kept by reference and has to outlive the controller.
CoreController::CoreController(CoreHandlerInterface& link)
    : m_link(link)
    , m_geoAssetDir(AppPath::instance().geoDataDirPath())
    , m_geoFailure(logAndExit) {}

// Both objects are made at the first call. The service is declared first because the controller
// refers to it: statics are destroyed in reverse order, so the service outlives the controller.
CoreController& CoreController::instance() {
    static CoreService service;
    static CoreController controller(service);
    return controller;
}

QCoro::Task<QString> CoreController::preload() {
    auto asking = m_link.preload();
    co_return co_await asking;
}

// A home folder that cannot be made throws, while a failed copy goes to m_geoFailure and gives
// false. The copying stops at the first failure; files already copied stay and are skipped on the
// next run.
bool CoreController::initGeo() {
    const QString home = AppPath::instance().homeDirPath();
    if (!QDir().mkpath(home)) {
        throw std::runtime_error(QStringLiteral("Cannot create the folder %1").arg(home).toStdString());
    }
    for (const QString& name : kGeoFileNames) {
        const QString target = QDir(home).filePath(name);
        if (QFileInfo::exists(target) && !isOldPlaceholder(target, name)) {
            continue;
        }
        const QString failure = copyAtomically(QDir(m_geoAssetDir).filePath(name), target);
        if (!failure.isEmpty()) {
            m_geoFailure(QStringLiteral("Cannot copy the geo data file %1: %2").arg(name, failure));
            return false;
        }
    }
    return true;
}

// A false has two sources: the geo data could not be prepared, in which case the core is never
// asked, or the core itself answered false.
QCoro::Task<bool> CoreController::init(int version) {
    if (!initGeo()) {
        co_return false;
    }
    const InitParams params{AppPath::instance().homeDirPath(), version};
    auto asking = m_link.init(params);
    co_return co_await asking;
}

QCoro::Task<bool> CoreController::isInit() {
    auto asking = m_link.isInit();
    co_return co_await asking;
}

bool CoreController::isCompleted() const {
    return m_link.isCompleted();
}

QCoro::Task<QString> CoreController::setupConfig(const SetupParams& params,
                                                 std::function<void()> preloadInvoke) {
    // The call runs up to the point where it waits for the reply, so the request is out by now.
    auto reply = m_link.setupConfig(params);
    // Runs between sending the request and waiting for its reply, so this work overlaps with the
    // core's. Placed after the await, it would start only once the core had answered.
    if (preloadInvoke) {
        preloadInvoke();
    }
    co_return co_await reply;
}

QCoro::Task<QString> CoreController::updateConfig(const UpdateParams& params) {
    auto asking = m_link.updateConfig(params);
    co_return co_await asking;
}

// An unsuccessful result is thrown with its message. A successful one without an object counts as
// an empty configuration, which still comes back with a "rules" key set to null.
QCoro::Task<json::object> CoreController::getConfig(qint64 profileId) {
    const QString path = AppPath::instance().getProfilePath(QString::number(profileId));
    auto asking = m_link.getConfig(path);
    Result<json::value> result = co_await asking;
    if (!result.isSuccess()) {
        throw std::runtime_error(result.message.toStdString());
    }
    json::object config =
        result.data && result.data->is_object() ? std::move(result.data->get_object()) : json::object();
    json::value rules = nullptr;
    if (const auto rule = config.find("rule"); rule != config.end()) {
        rules = std::move(rule->value());
        // The profile's key order is kept: it is the order of the configuration written for the core.
        config.stable_erase(rule);
    }
    // Set in every case: null when there was no "rule", and replacing a "rules" value the
    // configuration already had. For example, the keys a, rule, b, c become a, b, c, rules.
    config["rules"] = std::move(rules);
    co_return config;
}

QCoro::Task<QString> CoreController::validateConfig(const QString& path) {
    auto asking = m_link.validateConfig(path);
    co_return co_await asking;
}

QCoro::Task<QString> CoreController::validateConfigWithData(const QString& text) {
    // The configuration may hold server passwords: the file is created exclusively, readable by the
    // owner only, and removed when this call ends, whatever the outcome.
    // The run's temporary folder lies in the home folder, which clearing the data may have emptied.
    const QString folder = AppPath::instance().tempDirPath();
    QDir().mkpath(folder);
    QTemporaryFile file(folder + QStringLiteral("/validateXXXXXX"));
    if (!file.open() || !FileExt::writeWhole(file, text.toUtf8()) || !file.flush()) {
        throw std::runtime_error(
            QStringLiteral("Cannot write a temporary file: %1").arg(file.errorString()).toStdString());
    }
    // Closing does not remove the file. It lives in this coroutine's frame, so it stays on disk
    // while the core reads it and goes when the reply has come or an exception leaves the call.
    file.close();
    auto asking = m_link.validateConfig(file.fileName());
    co_return co_await asking;
}

QCoro::Task<ProxiesData> CoreController::getProxies() {
    auto asking = m_link.getProxies();
    co_return co_await asking;
}

// The arguments are taken by value because they are used only after the wait for the report, when
// references to a caller's temporaries could be dangling. Without a report the list is empty and
// no worker is started.
QCoro::Task<QList<Group>> CoreController::getProxiesGroups(QString defaultTestUrl, DelayMap delayMap,
                                                           OrderedMap<QString, QString> selectedMap,
                                                           ProxiesSortType sortType) {
    auto asking = m_link.getProxiesReport();
    std::optional<json::value> report = co_await asking;
    if (!report) {
        co_return QList<Group>{};
    }
    // Built straight from the report on a worker: only the entries that groups list are decoded.
    ComputeGroupsState state{std::move(*report), sortType, std::move(delayMap), std::move(selectedMap),
                             std::move(defaultTestUrl)};
    // The state moves into the task, so the worker owns its input and shares none of it with this
    // coroutine.
    auto building = runInBackground([state = std::move(state)] { return toGroups(state); });
    co_return co_await building;
}

QCoro::Task<QString> CoreController::changeProxy(const ChangeProxyParams& params) {
    auto asking = m_link.changeProxy(params);
    co_return co_await asking;
}

QCoro::Task<Delay> CoreController::getDelay(const QString& testUrl, const QString& proxyName) {
    auto asking = m_link.asyncTestDelay(testUrl, proxyName);
    const QString text = co_await asking;
    co_return fromJson<Delay>(parseJson(text));
}

QCoro::Task<QList<ExternalProvider>> CoreController::getExternalProviders() {
    auto asking = m_link.getExternalProviders();
    const QString text = co_await asking;
    if (text.isEmpty()) {
        co_return QList<ExternalProvider>();
    }
    // The text of the whole list is decoded in an awaited task, whereas getExternalProvider parses
    // its single entry in place. Only the conversion to records happens here.
    auto parsing = decodeJsonText(text);
    const json::value providers = co_await parsing;
    co_return fromJson<QList<ExternalProvider>>(providers);
}

QCoro::Task<std::optional<ExternalProvider>> CoreController::getExternalProvider(const QString& name) {
    auto asking = m_link.getExternalProvider(name);
    const QString text = co_await asking;
    if (text.isEmpty()) {
        co_return std::nullopt;
    }
    co_return fromJson<ExternalProvider>(parseJson(text));
}

QCoro::Task<QString> CoreController::updateGeoData(const UpdateGeoDataParams& params) {
    auto asking = m_link.updateGeoData(params);
    co_return co_await asking;
}

// An empty reply counts as a default Traffic and not as an error, so a caller cannot tell the two
// apart.
QCoro::Task<Traffic> CoreController::getTraffic(bool onlyProxy) {
    auto asking = m_link.getTraffic(onlyProxy);
    const QString text = co_await asking;
    co_return text.isEmpty() ? Traffic{} : fromJson<Traffic>(parseJson(text));
}

QCoro::Task<Traffic> CoreController::getTotalTraffic(bool onlyProxy) {
    auto asking = m_link.getTotalTraffic(onlyProxy);
    const QString text = co_await asking;
    co_return text.isEmpty() ? Traffic{} : fromJson<Traffic>(parseJson(text));
}

void CoreController::resetTraffic() {
    m_link.resetTraffic();
}

// An empty reply, a missing "connections" key and a null one all mean no connections. A reply that
// is JSON but not an object, such as [], throws JsonError naming the kind it found.
QCoro::Task<QList<TrackerInfo>> CoreController::getConnections() {
    auto asking = m_link.getConnections();
    const QString text = co_await asking;
    if (text.isEmpty()) {
        co_return QList<TrackerInfo>();
    }
    const json::value reply = parseJson(text);
    if (!reply.is_object()) {
        throw JsonError("getConnections: expected object, got " + std::string(jsonKindName(reply)));
    }
    const json::value* connections = reply.get_object().if_contains("connections");
    if (!connections || connections->is_null()) {
        co_return QList<TrackerInfo>();
    }
    co_return fromJson<QList<TrackerInfo>>(*connections);
}

// Nothing is awaited or returned, so the caller does not learn the outcome.
void CoreController::closeConnection(const QString& id) {
    m_link.closeConnection(id);
}

void CoreController::closeConnections() {
    m_link.closeConnections();
}

void CoreController::resetConnections() {
    m_link.resetConnections();
}

// GlobalState::handleStart waits for this before it starts the update tasks, and does not look at
// the bool.
QCoro::Task<bool> CoreController::startListener() {
    auto asking = m_link.startListener();
    co_return co_await asking;
}

QCoro::Task<bool> CoreController::stopListener() {
    auto asking = m_link.stopListener();
    co_return co_await asking;
}

void CoreController::startLog() {
    m_link.startLog();
}

void CoreController::stopLog() {
    m_link.stopLog();
}

// The core answers with a decimal number as text: "1048576" gives 1048576, an empty reply gives 0,
// and "12MB" throws.
QCoro::Task<qint64> CoreController::getMemory() {
    auto asking = m_link.getMemory();
    const QString text = co_await asking;
    if (text.isEmpty()) {
        co_return 0;
    }
    bool ok = false;
    // The flag is needed because toLongLong also gives 0 for text it cannot read.
    const qint64 bytes = text.toLongLong(&ok);
    if (!ok) {
        throw std::runtime_error(QStringLiteral("Not a memory size: %1").arg(text).toStdString());
    }
    co_return bytes;
}

// Awaited although it has no result, so the caller goes on only after the link's task has ended
// and receives what it throws.
QCoro::Task<void> CoreController::requestGc() {
    auto asking = m_link.forceGc();
    co_await asking;
}

QCoro::Task<void> CoreController::crash() {
    auto asking = m_link.crash();
    co_await asking;
}

// The path goes to the core as it stands; no file is touched on this side.
QCoro::Task<QString> CoreController::deleteFile(const QString& path) {
    auto asking = m_link.deleteFile(path);
    co_return co_await asking;
}

QCoro::Task<void> CoreController::shutdown(bool wait) {
    auto asking = m_link.shutdown(wait);
    co_await asking;
}

QCoro::Task<void> CoreController::destroy() {
    auto asking = m_link.destroy();
    co_await asking;
}

} // namespace nelmo
