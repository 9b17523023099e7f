/*
 * Gives each configuration section a notifier with a default first value and joins the sections
 * into one Config. A stored Config enters the other way: buildConfigOverrides() splits it into one
 * seed per section, passing the theme through repairedTheme() on the way. A new section therefore
 * has to appear in three places here: the constructor, the configProvider function and the list of
 * seeds.
 */
#include "state/config_state.h"

#include "state/seeding.h"
#include "state/store.h"

namespace nelmo {

ConfigState::ConfigState()
    : appSettingProvider(QStringLiteral("appSettingProvider"), firstValue(AppSettingProps()))
    , windowSettingProvider(QStringLiteral("windowSettingProvider"), firstValue(WindowProps()))
    , vpnSettingProvider(QStringLiteral("vpnSettingProvider"), firstValue(VpnProps()))
    , networkSettingProvider(QStringLiteral("networkSettingProvider"), firstValue(NetworkProps()))
    , themeSettingProvider(QStringLiteral("themeSettingProvider"), firstValue(ThemeProps()))
    , currentProfileIdProvider(QStringLiteral("currentProfileIdProvider"),
                               firstValue(std::optional<qint64>()))
    , davSettingProvider(QStringLiteral("davSettingProvider"), firstValue(std::optional<DAVProps>()))
    , overrideDnsProvider(QStringLiteral("overrideDnsProvider"), firstValue(false))
    , hotKeyActionsProvider(QStringLiteral("hotKeyActionsProvider"), firstValue(QList<HotKeyAction>()))
    , proxiesStyleSettingProvider(QStringLiteral("proxiesStyleSettingProvider"),
                                  firstValue(ProxiesStyleProps()))
    , patchClashConfigProvider(QStringLiteral("patchClashConfigProvider"), firstValue(ClashConfig()))
    , configProvider(QStringLiteral("configProvider"), [this](Ref& ref) {
        // Each section is read with watch, so a change to one runs this function again from a
        // fresh Config. A section left out here would show its default in the result, and its
        // changes would not reach the listeners of configProvider.
        Config config;
        config.appSettingProps = ref.watch(appSettingProvider);
        config.windowProps = ref.watch(windowSettingProvider);
        config.vpnProps = ref.watch(vpnSettingProvider);
        config.networkProps = ref.watch(networkSettingProvider);
        config.themeProps = ref.watch(themeSettingProvider);
        config.currentProfileId = ref.watch(currentProfileIdProvider);
        config.davProps = ref.watch(davSettingProvider);
        config.overrideDns = ref.watch(overrideDnsProvider);
        // This notifier reports every list it is given, even one equal to the last, so a rebuild
        // can end in an unchanged Config.
        config.hotKeyActions = ref.watch(hotKeyActionsProvider);
        config.proxiesStyleProps = ref.watch(proxiesStyleSettingProvider);
        config.patchClashConfig = ref.watch(patchClashConfigProvider);
        return config;
    }) {}

ThemeProps repairedTheme(const ThemeProps& stored) {
    // The primary colour alone decides: 0xFF11B981 becomes 0xFFFF7E5F and the stored list of
    // colours is replaced too, while with another primary colour that list is kept as it is.
    if (stored.primaryColor != retiredPrimaryColor) {
        return stored;
    }
    ThemeProps repaired = stored;
    repaired.primaryColor = defaultPrimaryColor;
    repaired.primaryColors = defaultPrimaryColors();
    return repaired;
}

Overrides buildConfigOverrides(const Config& config) {
    using C = ConfigState;
    // There is no seed for configProvider, since it is computed from the seeded sections. The
    // theme repair touches the seed alone; the Config passed in keeps its stored colour.
    return {
        seeding("appSettingProvider", &C::appSettingProvider, config.appSettingProps),
        seeding("windowSettingProvider", &C::windowSettingProvider, config.windowProps),
        seeding("vpnSettingProvider", &C::vpnSettingProvider, config.vpnProps),
        seeding("networkSettingProvider", &C::networkSettingProvider, config.networkProps),
        seeding("themeSettingProvider", &C::themeSettingProvider, repairedTheme(config.themeProps)),
        seeding("currentProfileIdProvider", &C::currentProfileIdProvider, config.currentProfileId),
        seeding("davSettingProvider", &C::davSettingProvider, config.davProps),
        seeding("overrideDnsProvider", &C::overrideDnsProvider, config.overrideDns),
        seeding("hotKeyActionsProvider", &C::hotKeyActionsProvider, config.hotKeyActions),
        seeding("proxiesStyleSettingProvider", &C::proxiesStyleSettingProvider, config.proxiesStyleProps),
        seeding("patchClashConfigProvider", &C::patchClashConfigProvider, config.patchClashConfig),
    };
}

} // namespace nelmo
