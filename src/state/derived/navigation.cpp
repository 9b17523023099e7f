/*
 * Builds the page table from two flags. A page that a flag turns off stays in the list with no
 * modes, so the later filtering by mode drops it while the table's length and order stay the same.
 */
#include "state/derived/navigation.h"

namespace nelmo::Navigation {

QList<NavigationItem> getItems(bool hasProxies, bool openLogs) {
    using enum NavigationItemMode;
    const auto item = [](const char* icon, PageLabel label, QList<NavigationItemMode> modes,
                         std::optional<QString> description = {}) {
        return NavigationItem{.icon = QString::fromLatin1(icon),
                              .label = label,
                              .description = std::move(description),
                              .modes = std::move(modes)};
    };
    // The order matters beyond this table: offeredNavigationItems keeps it for the pages it does
    // not rank. The proxies page carries the mobile mode alone, so a desktop width does not list
    // it even when `hasProxies` is set.
    return {
        item("space_dashboard", PageLabel::dashboard, {mobile, desktop}),
        item("article", PageLabel::proxies,
             hasProxies ? QList<NavigationItemMode>{mobile} : QList<NavigationItemMode>{}),
        item("folder", PageLabel::profiles, {mobile, desktop}),
        item("view_timeline", PageLabel::requests, {desktop, more}, QStringLiteral("requestsDesc")),
        item("ballot", PageLabel::connections, {desktop, more}, QStringLiteral("connectionsDesc")),
        item("storage", PageLabel::resources, {more}, QStringLiteral("resourcesDesc")),
        item("adb", PageLabel::logs,
             openLogs ? QList<NavigationItemMode>{desktop, more} : QList<NavigationItemMode>{},
             QStringLiteral("logsDesc")),
        item("construction", PageLabel::tools, {desktop, mobile}),
        item("shopping_bag", PageLabel::plans, {mobile, desktop}),
        item("person", PageLabel::account, {mobile, desktop}),
    };
}

} // namespace nelmo::Navigation
