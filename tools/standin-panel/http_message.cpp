/*
 * Turns a connection's bytes into requests and an answer into its head. RequestParser::next()
 * looks for the empty line, splits the head into request line and headers, then waits for
 * Content-Length bytes of body before it removes anything from the buffer. A caller repeats next()
 * to get at further requests, and checks isMalformed() to tell a broken stream from an incomplete
 * one.
 */
#include "http_message.h"

#include <QUrl>

namespace nelmo::standin_panel {

namespace {

constexpr qsizetype kMaxHeadBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 8 * 1024 * 1024;

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 422:
        return "Unprocessable Content";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

QByteArray headerValue(const HeaderList& headers, QByteArrayView name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QString HttpRequest::path() const {
    const qsizetype mark = target.indexOf('?');
    // The query is cut off before decoding, so an encoded "%3F" stays part of the path:
    // "/a%3Fb?x=1" gives "/a?b".
    return QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
}

QUrlQuery HttpRequest::query() const {
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QUrlQuery() : QUrlQuery(QString::fromUtf8(target.mid(mark + 1)));
}

bool HttpRequest::keepsAlive() const {
    const QByteArray connection = header("Connection").toLower();
    return version == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
}

void HttpAnswer::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& [key, existing] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            // Only the first match is changed, and it keeps its place in the list.
            existing = value;
            return;
        }
    }
    headers.append({name, value});
}

// The body is left to the caller, which may send it piece by piece. Content-Length and Connection
// are added here, so an answer that lists them itself would send them twice.
QByteArray answerHead(const HttpAnswer& answer, bool keepAlive) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    for (const auto& [name, value] : answer.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return head;
}

std::optional<HttpRequest> RequestParser::next() {
    // Once the framing is lost, the start of the next request cannot be found, so the state is
    // final.
    if (m_malformed) {
        return std::nullopt;
    }
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        m_malformed = m_buffer.size() > kMaxHeadBytes;
        return std::nullopt;
    }
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // A doubled space gives a fourth, empty piece and is refused as well.
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        m_malformed = true;
        return std::nullopt;
    }
    HttpRequest request{.method = requestLine[0], .target = requestLine[1], .version = requestLine[2]};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // This refuses a line without a colon (-1) and one with an empty name (0).
        if (colon <= 0) {
            m_malformed = true;
            return std::nullopt;
        }
        request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    bool lengthValid = true;
    const QByteArray lengthText = request.header("Content-Length");
    const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthValid);
    // Without a Content-Length the body is empty; a Transfer-Encoding is refused because its body
    // could not be delimited by length.
    if (!lengthValid || length < 0 || length > kMaxBodyBytes ||
        !request.header("Transfer-Encoding").isEmpty()) {
        m_malformed = true;
        return std::nullopt;
    }
    const qsizetype bodyStart = headEnd + 4;
    // With the head ending at 40 and a length of 5, the body starts at 44 and 49 bytes are needed.
    // Until then the buffer stays whole and the head is parsed anew on each call.
    if (m_buffer.size() < bodyStart + length) {
        return std::nullopt;
    }
    request.body = m_buffer.mid(bodyStart, length);
    m_buffer.remove(0, bodyStart + length);
    return request;
}

} // namespace nelmo::standin_panel
