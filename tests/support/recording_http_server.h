#pragma once

// An HTTP/1.1 server on 127.0.0.1 that answers each path from a table and keeps a journal of every
// request it read (method, path, query, headers, body). Besides answers it can hold a request without
// ever answering it (the client's time-outs) or drop the connection without a word. Each answer closes
// its connection, so every request is a connection of its own.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <optional>

namespace nelmo::test {

struct RecordedRequest {
    QByteArray method;
    QString path;
    // The query as sent, still percent-encoded.
    QByteArray rawQuery;
    QUrlQuery query;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of the header (name without regard to case); none when absent.
    std::optional<QByteArray> header(const QByteArray& name) const {
        for (const auto& [key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
};

class RecordingHttpServer {
public:
    struct Reply {
        enum class Mode { answer, hold, drop };
        Mode mode = Mode::answer;
        int status = 200;
        QByteArray body;
        // Before answering or dropping.
        int delayMs = 0;

        static Reply json(QByteArray body, int status = 200) {
            return {Mode::answer, status, std::move(body)};
        }
        static Reply hold() { return {Mode::hold}; }
        static Reply drop() { return {Mode::drop}; }
        Reply after(int ms) const {
            Reply delayed = *this;
            delayed.delayMs = ms;
            return delayed;
        }
    };

    RecordingHttpServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_sockets.append(socket);
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, buffer] { read(socket, *buffer); });
            }
        });
    }

    // The base of this server, with an optional path prefix ("/api/v1").
    QString base(const QString& prefix = {}) const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + prefix;
    }
    quint16 port() const { return m_server.serverPort(); }

    // How the path (without its query) is answered from now on; other paths get 404.
    void on(const QString& path, Reply reply) { m_replies[path] = std::move(reply); }
    // Stops listening: new connections are refused.
    void stop() { m_server.close(); }

    const QList<RecordedRequest>& journal() const { return m_journal; }
    qsizetype count(const QString& path) const {
        return std::count_if(m_journal.begin(), m_journal.end(),
                             [&](const RecordedRequest& r) { return r.path == path; });
    }
    // Connections still open (a held request whose client has not given up).
    qsizetype openCount() const {
        return std::count_if(m_sockets.begin(), m_sockets.end(), [](const QPointer<QTcpSocket>& socket) {
            return socket && socket->state() == QAbstractSocket::ConnectedState;
        });
    }

private:
    void read(QTcpSocket* socket, QByteArray& buffer) {
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return;
        }
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        RecordedRequest request;
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        const QUrl target = QUrl::fromEncoded(start.value(1));
        request.path = target.path();
        request.rawQuery = target.query(QUrl::FullyEncoded).toUtf8();
        request.query = QUrlQuery(target);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                length = value.toLongLong();
            }
        }
        if (buffer.size() < headEnd + 4 + length) {
            return;
        }
        request.body = buffer.mid(headEnd + 4, length);
        buffer.clear();
        const Reply reply = m_replies.value(request.path, Reply::json(R"({"message":"Not Found"})", 404));
        m_journal.append(std::move(request));
        if (reply.mode == Reply::Mode::hold) {
            return;
        }
        QTimer::singleShot(reply.delayMs, socket, [socket, reply] {
            if (reply.mode == Reply::Mode::answer) {
                socket->write("HTTP/1.1 " + QByteArray::number(reply.status) +
                              " X\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                              reply.body);
            }
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QString, Reply> m_replies;
    QList<RecordedRequest> m_journal;
    QList<QPointer<QTcpSocket>> m_sockets;
};

} // namespace nelmo::test

// A column type of data-driven tests.
Q_DECLARE_METATYPE(nelmo::test::RecordingHttpServer::Reply)
