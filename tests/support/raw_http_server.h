#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <optional>

namespace nelmo::test {

// A TCP server on 127.0.0.1 that answers every request with fixed bytes after a delay, or never
// (`reply` none). It records what it received, so a test sees request lines and whether a client gave up.
class RawHttpServer {
public:
    explicit RawHttpServer(std::optional<QByteArray> reply, int delayMs = 0)
        : m_reply(std::move(reply)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, delayMs] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_sockets.append(socket);
                auto head = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head, delayMs] {
                    const QByteArray bytes = socket->readAll();
                    m_received += bytes;
                    const bool complete = head->contains("\r\n\r\n");
                    *head += bytes;
                    // Answers once the request's head is in.
                    if (m_reply && !complete && head->contains("\r\n\r\n")) {
                        QTimer::singleShot(delayMs, socket, [this, socket] {
                            socket->write(*m_reply);
                            socket->disconnectFromHost();
                        });
                    }
                });
            }
        });
    }

    // An answer with the status line, a body and its length.
    static QByteArray response(int status, const QByteArray& body) {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    quint16 port() const { return m_server.serverPort(); }
    QByteArray received() const { return m_received; }
    qsizetype connectionCount() const { return m_sockets.size(); }
    // Connections the client still holds open.
    qsizetype openCount() const {
        qsizetype open = 0;
        for (const auto& socket : m_sockets) {
            open += socket && socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        }
        return open;
    }

private:
    QTcpServer m_server;
    std::optional<QByteArray> m_reply;
    QList<QPointer<QTcpSocket>> m_sockets;
    QByteArray m_received;
};

} // namespace nelmo::test
