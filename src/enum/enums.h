#pragma once

// Every closed set of values used by records, state and the core protocol. For the enumerations
// whose order matters the declaration order is binding: code compares and switches on the index.

#include "enum/enum_support.h"

namespace nelmo {

NELMO_ENUM(Mode, rule, global, direct)
NELMO_ENUM(LogLevel, debug, info, warning, error, silent)
NELMO_ENUM(GroupType, Selector, URLTest, Fallback, LoadBalance, Relay)
NELMO_ENUM(TrafficUnit, B, KB, MB, GB, TB)
NELMO_ENUM(TunStack, gvisor, system, mixed)
NELMO_ENUM(DnsMode, normal, fakeIp, redirHost, hosts)
NELMO_ENUM(FindProcessMode, always, off)
NELMO_ENUM(GeodataLoader, standard, memconservative)
NELMO_ENUM(ExternalControllerStatus, close, open)
NELMO_ENUM(RouteMode, bypassPrivate, config)
NELMO_ENUM(ResultType, success, error)
NELMO_ENUM(CoreEventType, log, delay, request, loaded, crash)
NELMO_ENUM(ActionMethod, message, initClash, getIsInit, forceGc, shutdown, validateConfig, updateConfig,
           getConfig, getProxies, changeProxy, getTraffic, getTotalTraffic, resetTraffic, asyncTestDelay,
           getConnections, closeConnections, resetConnections, closeConnection, getExternalProviders,
           getExternalProvider, updateGeoData, updateExternalProvider, sideLoadExternalProvider, startLog,
           stopLog, startListener, stopListener, getCountryCode, getMemory, crash, setupConfig, deleteFile,
           setState, startTun, stopTun, getRunTime, updateDns, getAndroidVpnOptions, getCurrentProfileName)
NELMO_ENUM(OverwriteType, standard, script)
NELMO_ENUM(RuleScene, added, disabled, custom)
NELMO_ENUM(RuleTarget, DIRECT, REJECT, MATCH)
// The filters of the effective routing rules view, in the order of its chips.
NELMO_ENUM(RoutingRuleFilter, all, domain, direct, reject, other)
NELMO_ENUM(RuleAction, DOMAIN, DOMAIN_SUFFIX, DOMAIN_KEYWORD, DOMAIN_REGEX, GEOSITE, IP_CIDR, IP_CIDR6,
           IP_SUFFIX, IP_ASN, GEOIP, SRC_GEOIP, SRC_IP_ASN, SRC_IP_CIDR, SRC_IP_SUFFIX, DST_PORT, SRC_PORT,
           IN_PORT, IN_TYPE, IN_USER, IN_NAME, PROCESS_PATH, PROCESS_PATH_REGEX, PROCESS_NAME,
           PROCESS_NAME_REGEX, UID, NETWORK, DSCP, RULE_SET, AND, OR, NOT, SUB_RULE, MATCH)
NELMO_ENUM(HotAction, start, view, mode, proxy, tun)
NELMO_ENUM(KeyboardModifier, alt, capsLock, control, fn, meta, shift)
NELMO_ENUM(AuthorizeCode, none, success, error)
NELMO_ENUM(ProfileType, file, url)
NELMO_ENUM(ProxiesType, tab, list)
NELMO_ENUM(ProxiesSortType, none, delay, name)
NELMO_ENUM(ProxiesLayout, loose, standard, tight)
NELMO_ENUM(ProxiesIconStyle, none, standard, icon)
NELMO_ENUM(ProxyCardType, expand, shrink, min)
NELMO_ENUM(AccessControlMode, acceptSelected, rejectSelected)
NELMO_ENUM(AccessSortType, none, name, time)
NELMO_ENUM(RestoreStrategy, compatible, override)
NELMO_ENUM(DashboardWidget, networkSpeed, outboundModeV2, outboundMode, trafficUsage, networkDetection,
           tunButton, vpnButton, systemProxyButton, intranetIp, memoryInfo)

NELMO_ENUM(CoreStatus, connecting, connected, disconnected)
NELMO_ENUM(ViewMode, mobile, laptop, desktop)
NELMO_ENUM(NavigationItemMode, mobile, desktop, more)
NELMO_ENUM(PageLabel, dashboard, proxies, profiles, requests, connections, resources, logs, tools, plans,
           account)
NELMO_ENUM(FunctionTag, applyProfile, autoLaunch, changeProxy, checkIp, loadedProvider, logs, renderPause,
           requests, savePreferences, updateConfig, updateDelay, updateGroups, updateStatus)
NELMO_ENUM(LoadingTag, profiles, proxies)
NELMO_ENUM(QueryTag, proxies)
NELMO_ENUM(Language, yaml, javaScript, json)
NELMO_ENUM(ChipType, action, delete_)
NELMO_ENUM(CommonCardType, plain, filled)
// The desktop's light or dark appearance.
NELMO_ENUM(Brightness, dark, light)
// A kind of connection the system reports.
NELMO_ENUM(ConnectivityResult, bluetooth, wifi, ethernet, mobile, none, vpn, other)

template <>
struct EnumStoredForms<DnsMode> {
    static constexpr std::array<std::string_view, 4> forms{"normal", "fake-ip", "redir-host", "hosts"};
};

// The stored text of the external controller is the listen address itself.
template <>
struct EnumStoredForms<ExternalControllerStatus> {
    static constexpr std::array<std::string_view, 2> forms{"", "127.0.0.1:9090"};
};

// A core reply's result code travels as a number; the JSON codec writes these as integers.
template <>
struct EnumStoredForms<ResultType> {
    static constexpr std::array<std::string_view, 2> forms{"0", "-1"};
};

} // namespace nelmo
