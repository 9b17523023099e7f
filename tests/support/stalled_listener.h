#pragma once

// A port on 127.0.0.1 whose connections never complete: the listening socket never accepts, and its
// queue of one is already taken, so the kernel drops further attempts and a client waits in connect.

#include <QTcpSocket>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace nelmo::test {

class StalledListener {
public:
    StalledListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_fd, 0) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("StalledListener: no listening socket");
        }
        m_port = ntohs(address.sin_port);
        m_filler->connectToHost(QHostAddress::LocalHost, m_port);
        if (!m_filler->waitForConnected(2000)) {
            throw std::runtime_error("StalledListener: the queue could not be filled");
        }
    }
    ~StalledListener() { ::close(m_fd); }
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    quint16 port() const { return m_port; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    std::unique_ptr<QTcpSocket> m_filler = std::make_unique<QTcpSocket>();
};

} // namespace nelmo::test
