/*
 * Chooses one source of connectivity changes at construction, either NetworkManager through Qt or
 * a watch on the default route, and keeps it for the object's life. Both feed report(), which adds
 * the VPN state and calls the handler. Construction itself reports nothing; the first call comes
 * with the first change.
 */
#include "desktop/connectivity_monitor.h"

#include "desktop/default_route_watch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QNetworkInterface>
#include <algorithm>

namespace nelmo {

namespace {

ConnectivityResult kindOf(QNetworkInformation::TransportMedium medium) {
    using Medium = QNetworkInformation::TransportMedium;
    switch (medium) {
    case Medium::Ethernet:
        return ConnectivityResult::ethernet;
    case Medium::WiFi:
        return ConnectivityResult::wifi;
    case Medium::Cellular:
        return ConnectivityResult::mobile;
    case Medium::Bluetooth:
        return ConnectivityResult::bluetooth;
    case Medium::Unknown:
        break;
    }
    // Reached for an unknown medium, and for a value the switch does not list.
    return ConnectivityResult::other;
}

bool networkManagerRuns() {
    const QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    // The interface is null when the system bus cannot be reached, which counts as not running.
    return bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.NetworkManager"));
}

} // namespace

QList<ConnectivityResult> connectionKinds(QNetworkInformation::Reachability reachability,
                                          QNetworkInformation::TransportMedium medium, bool vpnUp) {
    // The first entry is the connection itself and a VPN only follows it: online over WiFi with a
    // VPN gives {wifi, vpn}, disconnected without one gives {none}. Anything but Disconnected, an
    // unknown reachability included, counts as connected.
    QList<ConnectivityResult> kinds{reachability == QNetworkInformation::Reachability::Disconnected
                                        ? ConnectivityResult::none
                                        : kindOf(medium)};
    if (vpnUp) {
        kinds.append(ConnectivityResult::vpn);
    }
    return kinds;
}

bool isVpnUp() {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface& interface) {
        const auto flags = interface.flags();
        // All three flags must hold on the same interface; a tunnel that is configured but down
        // does not count.
        return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
               flags.testFlag(QNetworkInterface::IsPointToPoint);
    });
}

ConnectivityMonitor::ConnectivityMonitor(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {
    // Qt's other backend, GLib's network monitor, loads GIO with its modules and their libraries to
    // learn whether a default route exists; the kernel's route changes say the same for much less. Even
    // asking Qt for a backend by name loads every backend's plugin, so NetworkManager is looked for on
    // the bus first.
    if (!networkManagerRuns() || !QNetworkInformation::loadBackendByName(u"networkmanager")) {
        m_routes = std::make_unique<DefaultRouteWatch>();
        connect(m_routes.get(), &DefaultRouteWatch::onlineChanged, this, [this] {
            // The route watch knows no medium, so being online is reported as other and being
            // offline as none.
            report(m_routes->online() ? QNetworkInformation::Reachability::Online
                                      : QNetworkInformation::Reachability::Disconnected,
                   QNetworkInformation::TransportMedium::Unknown);
        });
        return;
    }
    const QNetworkInformation* information = QNetworkInformation::instance();
    // Reads both properties afresh whichever one changed, so a switch that alters both can call
    // the handler twice.
    const auto reportInformation = [this, information] {
        report(information->reachability(), information->transportMedium());
    };
    connect(information, &QNetworkInformation::reachabilityChanged, this, reportInformation);
    connect(information, &QNetworkInformation::transportMediumChanged, this, reportInformation);
}

// Defined here because the header only declares DefaultRouteWatch, and unique_ptr needs the
// complete type to delete it.
ConnectivityMonitor::~ConnectivityMonitor() = default;

void ConnectivityMonitor::report(QNetworkInformation::Reachability reachability,
                                 QNetworkInformation::TransportMedium medium) {
    // The interfaces are listed anew for each report, so the VPN entry reflects the moment of the
    // report.
    m_handler(connectionKinds(reachability, medium, isVpnUp()));
}

} // namespace nelmo
