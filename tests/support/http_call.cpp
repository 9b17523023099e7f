/*
 * Each call sends one request through a network manager of its own, turns the event loop until the
 * reply finishes, and copies status, error, body and headers into a plain result. panelCall() only
 * builds the panel's headers and hands over to httpCall(). The result then outlives the reply, so
 * its readers work on copies.
 */
#include "support/http_call.h"

#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <memory>

namespace nelmo::test {

QByteArray HttpCallResult::header(QByteArrayView name) const {
    // The first header of that name wins; an absent header and one with an empty value both give
    // an empty array.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QString HttpCallResult::textAt(std::string_view pointer) const {
    json::value value;
    try {
        value = json();
    } catch (const JsonError&) {
        return QStringLiteral("(not JSON)");
    }
    // With an error code passed, a path that leads nowhere gives null instead of an exception. For
    // the body {"data":null}, "/data" is found and gives "null", while "/data/x" gives
    // "(missing)".
    boost::system::error_code missing;
    const json::value* found = value.find_pointer(pointer, missing);
    if (!found) {
        return QStringLiteral("(missing)");
    }
    return found->is_string() ? toQString(found->get_string()) : serializeJsonText(*found);
}

HttpCallResult httpCall(const QByteArray& method, const QUrl& url, const QByteArray& body,
                        const QList<std::pair<QByteArray, QByteArray>>& headers,
                        std::chrono::milliseconds idle) {
    QNetworkAccessManager manager;
    // Keeps a proxy set for the application or the system out of the way of requests to local
    // servers.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(int(idle.count()));
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    // Declared after the manager, so it is destroyed first; the manager is the reply's parent and
    // would otherwise delete it a second time.
    std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, method, body));
    // The transfer time-out ends every wait; the margin only guards against a reply that never finishes.
    waitUntil([&] { return reply->isFinished(); }, int(idle.count()) + 5000);
    // Without an answer the attribute is an invalid variant, whose toInt() is 0.
    return {.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .error = reply->error(),
            .body = reply->readAll(),
            .headers = reply->rawHeaderPairs()};
}

HttpCallResult panelCall(const QByteArray& method, const QUrl& url, const QByteArray& body,
                         const QString& token) {
    QList<std::pair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json"},
                                                     {"Content-Language", "en-US"}};
    if (!token.isEmpty()) {
        headers.append({"Authorization", token.toUtf8()});
    }
    return httpCall(method, url, body, headers);
}

} // namespace nelmo::test
