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
// (`reply` none), at once or one byte every `byteIntervalMs` (a server that trickles its answer). It
// records what it received, so a test sees request lines and whether a client gave up.
class RawHttpServer {
public:
    explicit RawHttpServer(std::optional<QByteArray> reply, int delayMs = 0, int byteIntervalMs = 0)
        : m_reply(std::move(reply))
        , m_byteIntervalMs(byteIntervalMs) {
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
                        QTimer::singleShot(delayMs, socket, [this, socket] { answer(socket); });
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

    // An answer that announces a body of `length` bytes and sends only `body`.
    static QByteArray announcing(qint64 length, const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // An answer whose body comes in chunks, with no length announced.
    static QByteArray chunked(const QByteArray& body) {
        constexpr qsizetype chunkSize = 64 * 1024;
        QByteArray answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        for (qsizetype at = 0; at < body.size(); at += chunkSize) {
            const QByteArray chunk = body.mid(at, chunkSize);
            answer += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        return answer + "0\r\n\r\n";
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
    void answer(QTcpSocket* socket) {
        if (m_byteIntervalMs <= 0) {
            socket->write(*m_reply);
            socket->disconnectFromHost();
            return;
        }
        // The timer goes with the socket; the answer is finite, so the trickle ends.
        auto* pace = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(pace, &QTimer::timeout, socket, [this, socket, pace, sent] {
            socket->write(m_reply->mid((*sent)++, 1));
            if (*sent == m_reply->size()) {
                pace->stop();
                socket->disconnectFromHost();
            }
        });
        pace->start(m_byteIntervalMs);
    }

    QTcpServer m_server;
    std::optional<QByteArray> m_reply;
    int m_byteIntervalMs = 0;
    QList<QPointer<QTcpSocket>> m_sockets;
    QByteArray m_received;
};

} // namespace nelmo::test
