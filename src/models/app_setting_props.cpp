/*
 * Supplies the default dashboard cards and reads stored settings, replacing null settings or an
 * unusable card list with defaults and letting other read errors through.
 */
#include "models/app_setting_props.h"

namespace nelmo {

QList<DashboardWidget> defaultDashboardWidgets() {
    return {DashboardWidget::networkSpeed, DashboardWidget::systemProxyButton,
            DashboardWidget::tunButton,    DashboardWidget::vpnButton,
            DashboardWidget::outboundMode, DashboardWidget::networkDetection,
            DashboardWidget::trafficUsage, DashboardWidget::intranetIp};
}

QList<DashboardWidget> dashboardWidgetsSafeFormJson(const json::value& value) {
    if (!value.is_array()) {
        return defaultDashboardWidgets();
    }
    try {
        // One unreadable element makes the whole read throw, so the valid cards beside it give way
        // to the defaults too.
        return fromJson<QList<DashboardWidget>>(value);
    } catch (const std::exception&) {
        return defaultDashboardWidgets();
    }
}

AppSettingProps AppSettingProps::safeFromJson(const json::value& value) {
    if (value.is_null()) {
        return {};
    }
    return recordFromJson<AppSettingProps>(value);
}

} // namespace nelmo
