#pragma once

#include <QTcpServer>

namespace nelmo::test {

// A TCP port on 127.0.0.1 that was free a moment ago, for servers that a test has another program open.
inline quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace nelmo::test
