/*
 * Builds the default list of hosts that bypass the system proxy, domestic domains first, local and
 * private patterns after them.
 */
#include "models/network_props.h"

#include "common/constants.h"

namespace nelmo {

QList<QString> defaultBypassDomain() {
    // The private 172 block spans second octets 16 to 31, which no single wildcard fits, hence its
    // seven patterns.
    QList<QString> out(constants::domesticBypassDomains.begin(), constants::domesticBypassDomains.end());
    // "172.2*" is one pattern for 172.20.* to 172.29.*.
    out << QStringLiteral("localhost") << QStringLiteral("*.local") << QStringLiteral("127.*")
        << QStringLiteral("10.*") << QStringLiteral("172.16.*") << QStringLiteral("172.17.*")
        << QStringLiteral("172.18.*") << QStringLiteral("172.19.*") << QStringLiteral("172.2*")
        << QStringLiteral("172.30.*") << QStringLiteral("172.31.*") << QStringLiteral("192.168.*");
    return out;
}

} // namespace nelmo
