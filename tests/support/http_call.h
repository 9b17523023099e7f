#pragma once

// One HTTP request from a test, made with QNetworkAccessManager and waited for on the event loop.

#include "common/json.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QUrl>
#include <chrono>
#include <utility>

namespace nelmo::test {

struct HttpCallResult {
    int status = 0; // 0: no answer came
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    QByteArray header(QByteArrayView name) const;
    // The body as JSON; throws JsonError when it is none.
    json::value json() const { return parseJson(body); }
    // The value at a JSON pointer of the body ("/data/auth_data"): a text as it stands, anything else as
    // compact JSON; "(missing)" when there is none, "(not JSON)" when the body is no JSON.
    QString textAt(std::string_view pointer) const;
};

// The request gives up (and the connection closes) after `idle` without a byte from the server.
HttpCallResult httpCall(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                        const QList<std::pair<QByteArray, QByteArray>>& headers = {},
                        std::chrono::milliseconds idle = std::chrono::seconds(5));

// A panel request as the client makes it: JSON content type, English content language, and the session
// token bare in Authorization when one is given.
HttpCallResult panelCall(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                         const QString& token = {});

} // namespace nelmo::test
