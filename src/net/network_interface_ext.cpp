/*
 * Classifies network interfaces by name and by address family. The overloads for QNetworkInterface
 * only extract the name or the addresses and pass them to the plain ones, so each rule is written
 * once.
 */
#include "net/network_interface_ext.h"

#include <algorithm>

namespace nelmo {

bool isWifi(const QString& interfaceName) {
    const QString name = interfaceName.toLower();
    return name.contains(u"wlan") || name.contains(u"wi-fi") || name == u"en0" || name == u"eth0";
}

bool includesIPv4(const QList<QHostAddress>& addresses) {
    return std::any_of(addresses.begin(), addresses.end(), [](const QHostAddress& address) {
        return address.protocol() == QAbstractSocket::IPv4Protocol;
    });
}

bool isWifi(const QNetworkInterface& interface) {
    // name() is a QString, so this picks the other overload and does not recurse.
    return isWifi(interface.name());
}

bool includesIPv4(const QNetworkInterface& interface) {
    QList<QHostAddress> addresses;
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
        addresses.append(entry.ip());
    }
    return includesIPv4(addresses);
}

} // namespace nelmo
