#pragma once

// The HTTP/1.1 messages the stand-in panel reads and writes. The panel runs its own small server rather
// than Qt HTTP Server: delayed, stalled, dribbled and dropped answers need the socket in hand, and
// Qt HTTP Server 6.4 writes a late answer into a socket the client already closed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrlQuery>
#include <optional>
#include <utility>

namespace nelmo::standin_panel {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// The value of the first header of that name (names compare without case); empty when absent.
QByteArray headerValue(const HeaderList& headers, QByteArrayView name);

struct HttpRequest {
    QByteArray method;
    QByteArray target; // path and query as sent, percent-encoded
    QByteArray version;
    HeaderList headers;
    QByteArray body;

    QString path() const;
    QUrlQuery query() const;
    QByteArray header(QByteArrayView name) const { return headerValue(headers, name); }
    // HTTP/1.1 keeps the connection unless the client says "close"; HTTP/1.0 only when it asks.
    bool keepsAlive() const;
};

struct HttpAnswer {
    int status = 200;
    HeaderList headers;
    QByteArray body;

    // Replaces a header of the same name, or adds it.
    void setHeader(const QByteArray& name, const QByteArray& value);
};

// The status line and headers, with the body's Content-Length and the connection's fate.
QByteArray answerHead(const HttpAnswer& answer, bool keepAlive);

// Cuts requests out of a connection's bytes: a head up to the empty line, then exactly Content-Length
// bytes of body, the only framing the panel's clients use. Anything else ends the connection.
class RequestParser {
public:
    void feed(const QByteArray& bytes) { m_buffer += bytes; }
    // The next request whose bytes are all in; none while incomplete or once malformed.
    std::optional<HttpRequest> next();
    bool isMalformed() const { return m_malformed; }

private:
    QByteArray m_buffer;
    bool m_malformed = false;
};

} // namespace nelmo::standin_panel
