#pragma once

// The application's HTTP access outside the panel API. Requests go out through the platform's HTTP
// client (QNetworkAccessManager), so they take whatever route the process-wide proxy factory gives
// (the core's mixed port while the proxy runs, direct otherwise): this file chooses no proxy itself.
//
// Failures are NetworkError. Their texts name the scheme and host of the address only: a subscription
// URL carries the user's token in its path or query, and Qt's own error strings repeat the whole URL, so
// they never reach a log line or a message.

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

namespace nelmo {

struct HttpResponse {
    int statusCode = 0;
    // As received (Qt joins the values of a repeated field with ", ").
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The values of the header, its name matched without regard to case; empty when absent.
    QList<QByteArray> headerValues(QByteArrayView name) const;
};

class NetworkError : public std::runtime_error {
public:
    enum class Kind {
        // No connection, or no data for the time-out while connecting or transferring.
        timeout,
        cancelled,
        // Refused, unreachable, unknown host, closed early, proxy failure.
        connection,
        badCertificate,
        // A status outside 200 to 299.
        badResponse,
        // Anything else the client reports.
        unknown,
    };

    NetworkError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString())
        , m_kind(kind) {}

    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind m_kind;
};

// "https://example.com" of any URL: what may be shown or logged of an address.
QString loggableOrigin(const QUrl& url);

class Request {
public:
    // A download that sends or receives nothing for this long fails as a time-out.
    static constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};

    // `userAgent` is asked before each download; by default it is the application's own User-Agent.
    explicit Request(std::function<QString()> userAgent = {},
                     std::chrono::milliseconds transferTimeout = defaultTransferTimeout);

    // The process-wide instance of the main thread, created on first use.
    static Request& instance();

    // Replaces the source of the User-Agent (the user's global User-Agent when set, else the
    // application's own).
    void setUserAgentSource(std::function<QString()> userAgent) { m_userAgent = std::move(userAgent); }

    // A GET of `url`, redirects followed (never from HTTPS to HTTP), with the body as bytes. Failures are
    // logged as "getFileResponseForUrl error " and the error's text, then thrown as NetworkError: a status
    // outside 200 to 299 with the localised "network exception" text, time-outs, cancellations,
    // connection and certificate failures with their own texts, anything else with the localised
    // "unknown network error" text.
    QCoro::Task<HttpResponse> getFileResponseForUrl(const QString& url);

private:
    // The GET itself; failures as NetworkError of their own kind, with texts free of the URL.
    QCoro::Task<HttpResponse> get(QUrl url);

    QNetworkAccessManager m_manager;
    std::function<QString()> m_userAgent;
    std::chrono::milliseconds m_transferTimeout;
};

} // namespace nelmo
