#include "desktop/connectivity_monitor.h"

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
    return ConnectivityResult::other;
}

} // namespace

QList<ConnectivityResult> connectionKinds(QNetworkInformation::Reachability reachability,
                                          QNetworkInformation::TransportMedium medium, bool vpnUp) {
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
        return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
               flags.testFlag(QNetworkInterface::IsPointToPoint);
    });
}

ConnectivityMonitor::ConnectivityMonitor(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        return;
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this, &ConnectivityMonitor::report);
    connect(information, &QNetworkInformation::transportMediumChanged, this, &ConnectivityMonitor::report);
}

void ConnectivityMonitor::report() {
    const QNetworkInformation* information = QNetworkInformation::instance();
    m_handler(connectionKinds(information->reachability(), information->transportMedium(), isVpnUp()));
}

} // namespace nelmo
