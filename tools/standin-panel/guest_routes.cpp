// The endpoint probe and the application's version.

#include "panel_answers.h"
#include "route_table.h"

namespace nelmo::standin_panel {

namespace {

HttpAnswer ping(RouteContext&) {
    return dataAnswer("pong");
}

// The version is offered to holders of a subscription token only.
HttpAnswer appVersion(RouteContext& context) {
    const QString token = context.request.query().queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    if (!context.store.findAccountBySubscriptionToken(token)) {
        return messageAnswer(403, QStringLiteral("token is error"));
    }
    const AppVersion& version = context.store.appVersion;
    json::object data{{"version", toJsonString(version.version)}};
    if (version.downloadUrl) {
        data["download_url"] = toJsonString(*version.downloadUrl);
    }
    return dataAnswer(data);
}

} // namespace

void addGuestRoutes(RouteTable& table) {
    table.add(QStringLiteral("/guest/comm/ping"), "GET", Access::guest, ping);
    table.add(QStringLiteral("/client/app/getVersion"), "GET", Access::guest, appVersion);
}

} // namespace nelmo::standin_panel
