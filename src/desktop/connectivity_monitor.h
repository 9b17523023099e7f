#pragma once

// The system's connectivity reports (NetworkManager through QNetworkInformation) as lists of connection
// kinds: the primary connection's medium, or none when offline, and a VPN while a point-to-point
// interface (tun, WireGuard, PPP) is up.

#include "enum/enums.h"

#include <QList>
#include <QNetworkInformation>
#include <QObject>
#include <functional>

namespace nelmo {

// The kinds of one report.
QList<ConnectivityResult> connectionKinds(QNetworkInformation::Reachability reachability,
                                          QNetworkInformation::TransportMedium medium, bool vpnUp);

// Whether a point-to-point interface that is up and running exists.
bool isVpnUp();

class ConnectivityMonitor : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QList<ConnectivityResult>& kinds)>;

    // Calls `handler` with the kinds on every change the system reports; without a backend that
    // reports reachability, never.
    explicit ConnectivityMonitor(Handler handler, QObject* parent = nullptr);

private:
    void report();

    Handler m_handler;
};

} // namespace nelmo
