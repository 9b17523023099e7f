#pragma once

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>

namespace nelmo::test {

// A TCP port on 127.0.0.1 that was free a moment ago, for servers that a test has another program open.
// It is taken below the range the system hands out to outgoing connections: on a machine running many
// tests at once, one of their connections could take a port from that range in the moment before the
// other program opens it.
inline quint16 freePort() {
    constexpr int kLowest = 10000;
    int ephemeralFrom = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        ephemeralFrom = range.readAll().split('\t').value(0).trimmed().toInt();
    }
    for (int attempt = 0; ephemeralFrom > kLowest && attempt < 100; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(kLowest, ephemeralFrom));
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port)) {
            return port;
        }
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace nelmo::test
