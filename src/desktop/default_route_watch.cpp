#include "desktop/default_route_watch.h"

#include <QFile>
#include <QSocketNotifier>
#include <linux/netlink.h>
#include <linux/route.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nelmo {

namespace {

// The kernel's announcements after which the default route may have come or gone.
constexpr unsigned kWatchedGroups =
    RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;

bool isUsable(const QByteArray& hexFlags) {
    bool valid = false;
    const uint flags = hexFlags.toUInt(&valid, 16);
    return valid && (flags & RTF_UP) && !(flags & RTF_REJECT);
}

// Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ..., after one line of headings.
bool hasIpv4Default(const QByteArray& table) {
    const QList<QByteArray> lines = table.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        if (columns.size() >= 8 && columns[1].toUInt(nullptr, 16) == 0 &&
            columns[7].toUInt(nullptr, 16) == 0 && isUsable(columns[3])) {
            return true;
        }
    }
    return false;
}

// Columns: destination, its prefix length, source, its prefix length, next hop, metric, references,
// use, flags, interface; no headings.
bool hasIpv6Default(const QByteArray& table) {
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 10 && columns[0].count('0') == columns[0].size() && columns[1] == "00" &&
            columns[9] != "lo" && isUsable(columns[8])) {
            return true;
        }
    }
    return false;
}

QByteArray readTable(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool machineHasDefaultRoute() {
    return hasDefaultRoute(readTable("/proc/net/route"), readTable("/proc/net/ipv6_route"));
}

} // namespace

bool hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes) {
    return hasIpv4Default(ipv4Routes) || hasIpv6Default(ipv6Routes);
}

DefaultRouteWatch::DefaultRouteWatch(QObject* parent)
    : QObject(parent)
    , m_online(machineHasDefaultRoute()) {
    m_socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (m_socket < 0) {
        return;
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = kWatchedGroups;
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DefaultRouteWatch::readChanges);
}

DefaultRouteWatch::~DefaultRouteWatch() {
    delete m_notifier;
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

void DefaultRouteWatch::readChanges() {
    // What changed does not matter, only the tables after it: the announcements are drained and the
    // tables read once.
    char buffer[8192];
    while (::recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
    const bool online = machineHasDefaultRoute();
    if (online != m_online) {
        m_online = online;
        Q_EMIT onlineChanged();
    }
}

} // namespace nelmo
