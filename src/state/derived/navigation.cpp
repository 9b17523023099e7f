#include "state/derived/navigation.h"

namespace nelmo::Navigation {

QList<NavigationItem> getItems(bool hasProxies, bool openLogs) {
    using enum NavigationItemMode;
    const auto item = [](const char* icon, PageLabel label, const char* page, QList<NavigationItemMode> modes,
                         std::optional<QString> description = {}) {
        return NavigationItem{.icon = QString::fromLatin1(icon),
                              .label = label,
                              .description = std::move(description),
                              .page = QString::fromLatin1(page),
                              .modes = std::move(modes)};
    };
    return {
        item("space_dashboard", PageLabel::dashboard, "AirportSplitPage", {mobile, desktop}),
        item("article", PageLabel::proxies, "ProxiesView",
             hasProxies ? QList<NavigationItemMode>{mobile} : QList<NavigationItemMode>{}),
        item("folder", PageLabel::profiles, "ProfilesView", {mobile, desktop}),
        item("view_timeline", PageLabel::requests, "RequestsView", {desktop, more},
             QStringLiteral("requestsDesc")),
        item("ballot", PageLabel::connections, "ConnectionsView", {desktop, more},
             QStringLiteral("connectionsDesc")),
        item("storage", PageLabel::resources, "ResourcesView", {more}, QStringLiteral("resourcesDesc")),
        item("adb", PageLabel::logs, "LogsView",
             openLogs ? QList<NavigationItemMode>{desktop, more} : QList<NavigationItemMode>{},
             QStringLiteral("logsDesc")),
        item("construction", PageLabel::tools, "ToolsView", {desktop, mobile}),
        item("shopping_bag", PageLabel::plans, "PlansView", {mobile, desktop}),
        item("person", PageLabel::account, "AirportAccountView", {mobile, desktop}),
    };
}

} // namespace nelmo::Navigation
