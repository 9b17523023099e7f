#pragma once

// The application's general settings.

#include "common/constants.h"
#include "common/record.h"

namespace nelmo {

QList<DashboardWidget> defaultDashboardWidgets();

// The dashboard cards: no list, or any element that is not a known card name, gives the whole default
// list, so that a card removed from the program never leaves a half-empty dashboard.
QList<DashboardWidget> dashboardWidgetsSafeFormJson(const json::value& value);

struct AppSettingProps {
    // Absent: the system's locale.
    std::optional<QString> locale;
    QList<DashboardWidget> dashboardWidgets = defaultDashboardWidgets();
    bool onlyStatisticsProxy = false;
    bool autoLaunch = false;
    bool silentLaunch = false;
    bool autoRun = false;
    bool openLogs = false;
    bool closeConnections = true;
    QString testUrl = constants::defaultTestUrl;
    bool isAnimateToPage = true;
    bool autoCheckUpdate = true;
    bool showLabel = false;
    bool disclaimerAccepted = false;
    bool crashlyticsTip = false;
    bool crashlytics = false;
    bool minimizeOnExit = true;
    bool hidden = false;
    bool developerMode = false;
    RestoreStrategy restoreStrategy = RestoreStrategy::compatible;
    bool showTrayTitle = true;

    bool operator==(const AppSettingProps&) const = default;
    static constexpr auto describe() {
        using A = AppSettingProps;
        return record<A>(
            "AppSettingProps", field("locale", &A::locale),
            // Must be a list; what is inside it is repaired as a whole.
            field("dashboardWidgets", &A::dashboardWidgets).readWith([](const json::value& v) {
                if (!v.is_array()) {
                    throwJsonType("array", v);
                }
                return dashboardWidgetsSafeFormJson(v);
            }),
            field("onlyStatisticsProxy", &A::onlyStatisticsProxy), field("autoLaunch", &A::autoLaunch),
            field("silentLaunch", &A::silentLaunch), field("autoRun", &A::autoRun),
            field("openLogs", &A::openLogs), field("closeConnections", &A::closeConnections),
            field("testUrl", &A::testUrl), field("isAnimateToPage", &A::isAnimateToPage),
            field("autoCheckUpdate", &A::autoCheckUpdate), field("showLabel", &A::showLabel),
            field("disclaimerAccepted", &A::disclaimerAccepted), field("crashlyticsTip", &A::crashlyticsTip),
            field("crashlytics", &A::crashlytics), field("minimizeOnExit", &A::minimizeOnExit),
            field("hidden", &A::hidden), field("developerMode", &A::developerMode),
            field("restoreStrategy", &A::restoreStrategy), field("showTrayTitle", &A::showTrayTitle));
    }

    // No object: the default settings. Otherwise the strict reader; its errors propagate.
    static AppSettingProps safeFromJson(const json::value& value);
};

} // namespace nelmo
