// The endpoint probe and the application's version.

#include "common/value_codec.h"
#include "panel_answers.h"
#include "route_table.h"

namespace nelmo::standin_panel {

namespace {

HttpAnswer ping(RouteContext&) {
    return dataAnswer("pong");
}

// The version is offered to holders of a subscription token only. A stock panel answers every platform
// it keeps (none is Linux), and a single version only to two foreign clients; a scenario's `version`
// gives the older single form to everyone.
HttpAnswer appVersion(RouteContext& context) {
    const QString token = context.request.query().queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    if (token.isEmpty()) {
        return messageAnswer(403, QStringLiteral("token is null"));
    }
    if (!context.store.findAccountBySubscriptionToken(token)) {
        return messageAnswer(403, QStringLiteral("token is error"));
    }
    const AppVersion& published = context.store.appVersion;
    const auto single = [](const std::optional<QString>& version, const std::optional<QString>& url) {
        return dataAnswer(json::object{{"version", toJson(version)}, {"download_url", toJson(url)}});
    };
    if (published.version) {
        return single(published.version, published.downloadUrl);
    }
    const QByteArray agent = context.request.header("User-Agent");
    if (agent.contains("tidalab/4.0.0") || agent.contains("tunnelab/4.0.0")) {
        return agent.contains("Win64") ? single(published.windowsVersion, published.windowsDownloadUrl)
                                       : single(published.macosVersion, published.macosDownloadUrl);
    }
    return dataAnswer(json::object{
        {"windows_version", toJson(published.windowsVersion)},
        {"windows_download_url", toJson(published.windowsDownloadUrl)},
        {"macos_version", toJson(published.macosVersion)},
        {"macos_download_url", toJson(published.macosDownloadUrl)},
        {"android_version", toJson(published.androidVersion)},
        {"android_download_url", toJson(published.androidDownloadUrl)},
    });
}

} // namespace

void addGuestRoutes(RouteTable& table) {
    table.add(QStringLiteral("/guest/comm/ping"), "GET", Access::guest, ping);
    table.add(QStringLiteral("/client/app/getVersion"), "GET", Access::guest, appVersion);
}

} // namespace nelmo::standin_panel
