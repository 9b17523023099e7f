#pragma once

// The system's connectivity reports (NetworkManager through QNetworkInformation) as lists of connection
// kinds: the primary connection's medium, or none when offline, and a VPN while a point-to-point
// interface (tun, WireGuard, PPP) is up. Without NetworkManager the reports say whether a default route
// exists, with no medium, as Qt's GLib backend would (DefaultRouteWatch).

#include "enum/enums.h"

#include <QList>
#include <QNetworkInformation>
#include <QObject>
#include <functional>
#include <memory>

namespace nelmo {

class DefaultRouteWatch;

// The kinds of one report.
QList<ConnectivityResult> connectionKinds(QNetworkInformation::Reachability reachability,
                                          QNetworkInformation::TransportMedium medium, bool vpnUp);

// Whether a point-to-point interface that is up and running exists.
bool isVpnUp();

class ConnectivityMonitor : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QList<ConnectivityResult>& kinds)>;

    // Calls `handler` with the kinds on every change the system reports.
    explicit ConnectivityMonitor(Handler handler, QObject* parent = nullptr);
    ~ConnectivityMonitor() override;

private:
    void report(QNetworkInformation::Reachability reachability, QNetworkInformation::TransportMedium medium);

    Handler m_handler;
    std::unique_ptr<DefaultRouteWatch> m_routes;
};

} // namespace nelmo
