#pragma once

// What a change of the system's connectivity does: the local address is looked up again, and the
// public IP is checked again unless the report only added or removed a VPN (a VPN coming or going is
// usually this application's own TUN, whose effect the set-up already checks).

#include "enum/enums.h"

#include <QList>

namespace nelmo {

class AppController;

class ConnectivityHandler {
public:
    explicit ConnectivityHandler(AppController& controller)
        : m_controller(controller) {}

    void onChanged(const QList<ConnectivityResult>& kinds);

private:
    AppController& m_controller;
    // Whether the previous report contained a VPN.
    bool m_preIsVpn = false;
};

} // namespace nelmo
