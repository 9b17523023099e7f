/*
 * Picks one address to show for the machine. machineInterfaces gathers the candidates from Qt, and
 * localIpAddress sorts its own copy of such a list and returns the chosen address as text, so the
 * choice can be tried on made-up interfaces.
 */
#include "net/local_ip.h"

#include "net/network_interface_ext.h"

#include <QNetworkInterface>
#include <algorithm>

namespace nelmo {

namespace {

bool isIPv4(const QHostAddress& address) {
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

QString localIpAddress(QList<InterfaceAddresses> interfaces) {
    std::stable_sort(interfaces.begin(), interfaces.end(),
                     [](const InterfaceAddresses& a, const InterfaceAddresses& b) {
                         // False sorts before true, hence the negations. "wlan0" with only IPv6
                         // ranks (false, true) and "eth1" with IPv4 ranks (true, false), so
                         // "wlan0" wins. Equal ranks keep the order they came in, which is why the
                         // sort is stable.
                         const auto rank = [](const InterfaceAddresses& i) {
                             return std::pair(!isWifi(i.name), !includesIPv4(i.addresses));
                         };
                         return rank(a) < rank(b);
                     });
    const auto chosen = std::find_if(interfaces.begin(), interfaces.end(),
                                     [](const InterfaceAddresses& i) { return !i.addresses.isEmpty(); });
    if (chosen == interfaces.end()) {
        return {};
    }
    const auto ipv4 = std::find_if(chosen->addresses.begin(), chosen->addresses.end(), isIPv4);
    return (ipv4 != chosen->addresses.end() ? *ipv4 : chosen->addresses.first()).toString();
}

QList<InterfaceAddresses> machineInterfaces() {
    QList<InterfaceAddresses> out;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        InterfaceAddresses entry{.name = interface.name(), .addresses = {}};
        for (const QNetworkAddressEntry& address : interface.addressEntries()) {
            const QHostAddress ip = address.ip();
            if (!ip.isLoopback() && !ip.isLinkLocal()) {
                entry.addresses.append(ip);
            }
        }
        // An interface left without addresses is still listed; localIpAddress skips it.
        out.append(entry);
    }
    return out;
}

} // namespace nelmo
