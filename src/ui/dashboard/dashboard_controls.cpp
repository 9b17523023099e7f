/*
 * Gives QML the dashboard's controls as a view of three store providers: the configuration patch
 * for mode and TUN, the network settings and the VPN settings. The getters read the provider at
 * each call, and the listeners made in the constructor turn its changes into signals, so a change
 * made elsewhere in the application reaches the controls too. The setters write to the provider
 * and emit nothing themselves. Only the mode takes another way, through the dashboard actions.
 */
#include "ui/dashboard/dashboard_controls.h"

#include "controller/dashboard_actions.h"
#include "state/store.h"
#include "ui/monitor/monitoring.h"

namespace nelmo {

namespace {

// The names have the form that mode() and tunStack() return, so QML can find the current choice in
// the list.
template <class E>
QStringList storedNames() {
    QStringList names;
    for (E value : enumValues<E>()) {
        names.append(toStored(value));
    }
    return names;
}

} // namespace

DashboardControls::DashboardControls(const MonitorLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links) {
    Store& store = links.store;
    // Tells only what changed of the patch: a new port or DNS setting redraws neither control.
    m_patchWatch = store.patchClashConfigProvider.listen(
        [this, mode = store.patchClashConfigProvider.value().mode,
         tun = store.patchClashConfigProvider.value().tun](const ClashConfig& patch) mutable {
            if (patch.mode != mode) {
                // Stored before the signal goes out, so a further patch made from a slot is
                // compared with the new mode, not the old one.
                mode = patch.mode;
                Q_EMIT modeChanged();
            }
            if (patch.tun != tun) {
                tun = patch.tun;
                Q_EMIT tunChanged();
            }
        });
    // The network and VPN watches compare nothing: whatever field the provider reports as changed,
    // the signal covers the whole group.
    m_networkWatch =
        store.networkSettingProvider.listen([this](const NetworkProps&) { Q_EMIT networkChanged(); });
    m_vpnWatch = store.vpnSettingProvider.listen([this](const VpnProps&) { Q_EMIT vpnChanged(); });
}

QString DashboardControls::mode() const {
    return toStored(m_links.store.patchClashConfigProvider.value().mode);
}

QStringList DashboardControls::modes() {
    return storedNames<Mode>();
}

bool DashboardControls::tunEnabled() const {
    return m_links.store.patchClashConfigProvider.value().tun.enable;
}

QString DashboardControls::tunStack() const {
    return toStored(m_links.store.patchClashConfigProvider.value().tun.stack);
}

QStringList DashboardControls::tunStacks() {
    return storedNames<TunStack>();
}

bool DashboardControls::systemProxy() const {
    return m_links.store.networkSettingProvider.value().systemProxy;
}

QStringList DashboardControls::bypassDomain() const {
    return m_links.store.networkSettingProvider.value().bypassDomain;
}

bool DashboardControls::vpnEnabled() const {
    return m_links.store.vpnSettingProvider.value().enable;
}

bool DashboardControls::vpnSystemProxy() const {
    return m_links.store.vpnSettingProvider.value().systemProxy;
}

void DashboardControls::changeMode(const QString& mode) {
    // A name that matches no mode is ignored, and the current mode stays.
    if (const std::optional<Mode> chosen = tryFromStored<Mode>(mode)) {
        m_links.dashboard.changeMode(*chosen);
    }
}

void DashboardControls::setTunEnabled(bool enabled) {
    // The patch comes in by value and goes back with one field changed, so the stack and the rest
    // of the configuration are kept. The other setters built on update() work alike.
    m_links.store.patchClashConfigProvider.update([enabled](ClashConfig patch) {
        patch.tun.enable = enabled;
        return patch;
    });
}

void DashboardControls::setTunStack(const QString& stack) {
    // An unknown name leaves the stack alone; past this test the optional holds a value, so the
    // lambda may read it.
    if (const std::optional<TunStack> chosen = tryFromStored<TunStack>(stack)) {
        m_links.store.patchClashConfigProvider.update([chosen](ClashConfig patch) {
            patch.tun.stack = *chosen;
            return patch;
        });
    }
}

void DashboardControls::setSystemProxy(bool enabled) {
    m_links.store.networkSettingProvider.update([enabled](NetworkProps props) {
        props.systemProxy = enabled;
        return props;
    });
}

// Replaces the whole list, so an empty one removes all bypass domains.
void DashboardControls::setBypassDomain(const QStringList& domains) {
    m_links.store.networkSettingProvider.update([domains](NetworkProps props) {
        props.bypassDomain = domains;
        return props;
    });
}

void DashboardControls::setVpnEnabled(bool enabled) {
    m_links.store.vpnSettingProvider.update([enabled](VpnProps props) {
        props.enable = enabled;
        return props;
    });
}

// Separate from setSystemProxy(): this flag belongs to the VPN settings, and changing one leaves
// the other as it was.
void DashboardControls::setVpnSystemProxy(bool enabled) {
    m_links.store.vpnSettingProvider.update([enabled](VpnProps props) {
        props.systemProxy = enabled;
        return props;
    });
}

} // namespace nelmo
