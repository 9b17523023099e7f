#pragma once

// The runtime values the state container is seeded with at start.

#include "common/fixed_list.h"
#include "common/record.h"
#include "models/core/external_provider.h"
#include "models/group.h"
#include "models/log.h"
#include "models/tracker_info.h"
#include "models/traffic.h"

namespace nelmo {

// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
    static constexpr auto describe() {
        return record<Size>("Size", field("width", &Size::width), field("height", &Size::height));
    }
};

// An installed application package; nothing in the application reads or fills one.
struct Package {
    QString packageName;

    bool operator==(const Package&) const = default;
    static constexpr auto describe() {
        return record<Package>("Package", field("packageName", &Package::packageName));
    }
};

// Colours of the system bars: meaningful on phones only, kept so that the state has its place.
struct SystemUiOverlayStyle {
    bool operator==(const SystemUiOverlayStyle&) const = default;
    static constexpr auto describe() { return record<SystemUiOverlayStyle>("SystemUiOverlayStyle"); }
};

// Test URL -> proxy name -> the last delay reported (none while a test runs).
using DelayMap = OrderedMap<QString, OrderedMap<QString, std::optional<int>>>;

constexpr qsizetype defaultListCapacity = 1000;
constexpr qsizetype trafficHistoryCapacity = 30;

struct AppState {
    bool isInit = false;
    // While set, a request to close the window is ignored.
    bool backBlock = false;
    PageLabel pageLabel = PageLabel::dashboard;
    QList<Package> packages;
    // Raised to have the proxies sorted again.
    int sortNum = 0;
    Size viewSize;
    double sideWidth = 0;
    DelayMap delayMap;
    QList<Group> groups;
    // Raised to start a public IP check.
    int checkIpNum = 0;
    Brightness brightness = Brightness::light;
    // Milliseconds since the proxy was started; none while stopped.
    std::optional<qint64> runTime;
    QList<ExternalProvider> providers;
    std::optional<QString> localIp;
    FixedList<TrackerInfo> requests{defaultListCapacity};
    // The platform version number (0 on Linux).
    int version = 0;
    FixedList<Log> logs{defaultListCapacity};
    FixedList<Traffic> traffics{trafficHistoryCapacity};
    Traffic totalTraffic;
    bool realTunEnable = false;
    bool loading = false;
    SystemUiOverlayStyle systemUiOverlayStyle;
    CoreStatus coreStatus = CoreStatus::connecting;

    bool operator==(const AppState&) const = default;
    static constexpr auto describe() {
        return record<AppState>(
            "AppState", field("isInit", &AppState::isInit), field("backBlock", &AppState::backBlock),
            field("pageLabel", &AppState::pageLabel), field("packages", &AppState::packages),
            field("sortNum", &AppState::sortNum), field("viewSize", &AppState::viewSize),
            field("sideWidth", &AppState::sideWidth), field("delayMap", &AppState::delayMap),
            field("groups", &AppState::groups), field("checkIpNum", &AppState::checkIpNum),
            field("brightness", &AppState::brightness), field("runTime", &AppState::runTime),
            field("providers", &AppState::providers), field("localIp", &AppState::localIp),
            field("requests", &AppState::requests), field("version", &AppState::version),
            field("logs", &AppState::logs), field("traffics", &AppState::traffics),
            field("totalTraffic", &AppState::totalTraffic), field("realTunEnable", &AppState::realTunEnable),
            field("loading", &AppState::loading),
            field("systemUiOverlayStyle", &AppState::systemUiOverlayStyle),
            field("coreStatus", &AppState::coreStatus));
    }
};

} // namespace nelmo
