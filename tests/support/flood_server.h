#pragma once

// An HTTP server on 127.0.0.1 with a thread of its own, for the readers' memory bounds: it answers every
// request with a body that runs far past any limit, as fast as the client takes it, or drips it. It
// writes only while little is waiting to go out, so it holds a few chunks at most itself, and every
// answer ends (after kEndlessBytes at the latest).

#include <QByteArray>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace nelmo::test {

class FloodServer {
public:
    static constexpr qint64 kMiB = 1024 * 1024;
    static constexpr qint64 kEndlessBytes = 4096 * kMiB;

    enum class Flood {
        // Chunked, without a length.
        endlessChunks,
        // A length of 1 GiB announced and sent.
        announcedGiB,
        // A length of 1 MiB announced, then a byte every 100 ms.
        drip,
    };

    explicit FloodServer(Flood flood)
        : m_thread(QThread::create([this, flood] { serve(flood); })) {
        m_thread->start();
        // Bounded by the thread's start: the port is set before its event loop runs.
        while (m_port.load() == 0) {
            QThread::msleep(1);
        }
    }
    ~FloodServer() {
        m_thread->quit();
        m_thread->wait();
    }
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port.load()); }

private:
    static constexpr qsizetype kChunk = 64 * 1024;

    void serve(Flood flood) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, flood] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, flood] {
                    if (socket->property("answered").toBool() || !socket->peek(kChunk).contains("\r\n\r\n")) {
                        return;
                    }
                    socket->setProperty("answered", true);
                    answer(*socket, flood);
                });
            }
        });
        m_port = server.serverPort();
        // Ended by the destructor's quit(), which ends every loop of the thread.
        QEventLoop loop;
        loop.exec();
    }

    static void answer(QTcpSocket& socket, Flood flood) {
        if (flood == Flood::drip) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\n\r\n");
            auto* pace = new QTimer(&socket);
            QObject::connect(pace, &QTimer::timeout, &socket, [&socket] { socket.write(" "); });
            pace->start(100);
            return;
        }
        const bool chunked = flood == Flood::endlessChunks;
        const qint64 total = chunked ? kEndlessBytes : 1024 * kMiB;
        socket.write(chunked
                         ? QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                         : "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(total) + "\r\n\r\n");
        const QByteArray body(kChunk, 'x');
        const QByteArray piece = chunked ? QByteArray::number(kChunk, 16) + "\r\n" + body + "\r\n" : body;
        auto sent = std::make_shared<qint64>(0);
        const auto pump = [&socket, sent, total, chunked, piece] {
            while (socket.bytesToWrite() < 4 * kChunk && *sent < total) {
                socket.write(piece);
                *sent += kChunk;
                if (*sent >= total && chunked) {
                    socket.write("0\r\n\r\n");
                }
            }
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, pump);
        pump();
    }

    std::atomic<quint16> m_port = 0;
    std::unique_ptr<QThread> m_thread;
};

} // namespace nelmo::test
