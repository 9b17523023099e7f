#pragma once

// The user's configuration while the application runs: one notifier per section of Config, so that
// whoever depends on one section is not disturbed by changes to another, and configProvider, which
// puts the sections back together whenever one of them changes. Every section is kept for the whole
// run: none ever falls back to its first value.

#include "models/config.h"
#include "state/derived.h"
#include "state/notifier.h"
#include "state/override.h"

namespace nelmo {

// A primary colour that older versions stored as their default; it is replaced at start.
constexpr quint32 retiredPrimaryColor = 0xFF11B981;
constexpr quint32 defaultPrimaryColor = 0xFFFF7E5F;

class ConfigState {
public:
    ConfigState();

    Notifier<AppSettingProps> appSettingProvider;
    Notifier<WindowProps> windowSettingProvider;
    Notifier<VpnProps> vpnSettingProvider;
    Notifier<NetworkProps> networkSettingProvider;
    Notifier<ThemeProps> themeSettingProvider;
    Notifier<std::optional<qint64>> currentProfileIdProvider;
    Notifier<std::optional<DAVProps>> davSettingProvider;
    Notifier<bool> overrideDnsProvider;
    Notifier<QList<HotKeyAction>, IdentityChange> hotKeyActionsProvider;
    Notifier<ProxiesStyleProps> proxiesStyleSettingProvider;
    Notifier<ClashConfig> patchClashConfigProvider;

    // The current Config, rebuilt from the eleven sections.
    Derived<Config> configProvider;
};

// The theme a stored theme starts with: the retired default colour becomes the current default with
// the default choice of colours; everything else stays as stored.
ThemeProps repairedTheme(const ThemeProps& stored);

// One override per section, in the order of the sections above, seeding each with its field of
// `config` (the theme repaired).
Overrides buildConfigOverrides(const Config& config);

} // namespace nelmo
