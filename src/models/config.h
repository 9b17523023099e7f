#pragma once

// The user's whole configuration: current profile, settings sections, hotkeys, the DNS override switch
// and the Clash settings that overlay every profile. Stored as JSON under the preferences key "config".

#include "common/record.h"
#include "models/app_setting_props.h"
#include "models/clash_config.h"
#include "models/dav_props.h"
#include "models/hot_key_action.h"
#include "models/network_props.h"
#include "models/proxies_style_props.h"
#include "models/theme_props.h"
#include "models/vpn_props.h"
#include "models/window_props.h"

namespace nelmo {

struct Config {
    std::optional<qint64> currentProfileId;
    // The DNS section of patchClashConfig replaces the profile's own.
    bool overrideDns = false;
    QList<HotKeyAction> hotKeyActions;
    AppSettingProps appSettingProps;
    std::optional<DAVProps> davProps;
    NetworkProps networkProps;
    VpnProps vpnProps;
    ThemeProps themeProps = defaultThemeProps();
    ProxiesStyleProps proxiesStyleProps;
    WindowProps windowProps;
    ClashConfig patchClashConfig;

    bool operator==(const Config&) const = default;
    static constexpr auto describe() {
        using C = Config;
        return record<C>(
            "Config", field("currentProfileId", &C::currentProfileId), field("overrideDns", &C::overrideDns),
            field("hotKeyActions", &C::hotKeyActions).readWith(&hotKeyActionsSkippingUnknownFromJson),
            field("appSettingProps", &C::appSettingProps), field("davProps", &C::davProps),
            field("networkProps", &C::networkProps), field("vpnProps", &C::vpnProps),
            // A damaged theme is repaired as a whole; a theme that is not an object fails the read.
            field("themeProps", &C::themeProps)
                .readWith(&readObjectSection<ThemeProps, &ThemeProps::safeFromJson>),
            field("proxiesStyleProps", &C::proxiesStyleProps), field("windowProps", &C::windowProps),
            field("patchClashConfig", &C::patchClashConfig));
    }

    // Nothing stored (null): the default configuration. Otherwise the strict reader.
    static Config realFromJson(const json::value& value);
    // Throws on anything but the repairs above (theme section, dashboard cards, the Clash sections):
    // the caller decides what a damaged configuration means.
    static Config fromJson(const json::value& value) { return recordFromJson<Config>(value); }
};

} // namespace nelmo
