#pragma once

// The machine's own address shown on the dashboard: Wi-Fi interfaces first, then those with an IPv4
// address; of the first interface that has an address, its IPv4 address when it has one.

#include <QHostAddress>
#include <QList>
#include <QString>

namespace nelmo {

struct InterfaceAddresses {
    QString name;
    QList<QHostAddress> addresses;
};

// The address text by the order above; "" when no interface has an address.
QString localIpAddress(QList<InterfaceAddresses> interfaces);

// The machine's interfaces with their addresses, loopback and link-local addresses left out.
QList<InterfaceAddresses> machineInterfaces();

} // namespace nelmo
