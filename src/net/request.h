#pragma once

// The application's HTTP access outside the panel API. Requests go out through the platform's HTTP
// client (QNetworkAccessManager), so they take whatever route the process-wide proxy factory gives
// (the core's mixed port while the proxy runs, direct otherwise): this file chooses no proxy itself.
//
// Failures are NetworkError (the profile download words two kinds for the user itself). Their texts
// name the scheme and host of the address only: a subscription URL carries the user's token in its path
// or query, and Qt's own error strings repeat the whole URL, so they never reach a log line or a
// message.

#include "common/cancel_token.h"
#include "models/ip_info.h"
#include "models/result.h"
#include "net/download_limits.h"
#include "net/ip_services.h"
#include "net/url_redaction.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace nelmo {

struct IpCheckRun;

struct HttpResponse {
    int statusCode = 0;
    // As received (Qt joins the values of a repeated field with ", ").
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The values of the header, its name matched without regard to case; empty when absent.
    QList<QByteArray> headerValues(QByteArrayView name) const;
    QString text() const { return QString::fromUtf8(body); }
};

class NetworkError : public std::runtime_error {
public:
    enum class Kind {
        // No connection, or no data for the time-out while connecting or transferring, or the whole
        // download past its deadline.
        timeout,
        cancelled,
        // Refused, unreachable, unknown host, closed early, proxy failure.
        connection,
        badCertificate,
        // A status outside 200 to 299.
        badResponse,
        // A body larger than the download's limit; the message names the limit.
        tooLarge,
        // Anything else the client reports.
        unknown,
    };

    // `responseBody`: the body of a rejected answer, when there was one (a panel explains a refusal in
    // it).
    NetworkError(Kind kind, const QString& message, QByteArray responseBody = {})
        : std::runtime_error(message.toStdString())
        , m_kind(kind)
        , m_responseBody(std::move(responseBody)) {}

    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromStdString(what()); }
    const QByteArray& responseBody() const { return m_responseBody; }

private:
    Kind m_kind;
    QByteArray m_responseBody;
};

class Request {
public:
    // The User-Agent of the IP check: the services answer browsers.
    static constexpr QLatin1String browserUserAgent{
        "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/120.0.0.0 Safari/537.36"};

    // `userAgent` is asked before each download; by default it is the application's own User-Agent.
    // `limits` bound each download (not the IP check, which has its own time-out).
    explicit Request(std::function<QString()> userAgent = {}, DownloadLimits limits = {},
                     IpCheckSettings ipCheck = defaultIpCheckSettings());

    // The process-wide instance of the main thread, created on first use.
    static Request& instance();

    // Replaces the source of the User-Agent (the user's global User-Agent when set, else the
    // application's own); none goes back to the application's own.
    void setUserAgentSource(std::function<QString()> userAgent);

    // A GET of an http or https `url`, redirects followed (never from HTTPS to HTTP, never off the web),
    // with the body as bytes. Failures are logged as "getFileResponseForUrl error " and the error's text,
    // then thrown in the user's words: a status outside 200 to 299 as a MessageError with the localised
    // "network exception" text, a failure of no known kind (a bad address or another scheme among them)
    // as a MessageError with the localised "unknown network error" text; time-outs (the deadline's, too),
    // cancellations, connection and certificate failures and a body over the size limit pass on as their
    // NetworkError.
    QCoro::Task<HttpResponse> getFileResponseForUrl(const QString& url);

    // A GET of `url` for a text (the body is UTF-8, see HttpResponse::text); failures are thrown as
    // NetworkError of their own kind.
    QCoro::Task<HttpResponse> getTextResponseForUrl(const QString& url);

    // The machine's public address: every IP service is asked at once and the first good answer (status
    // 200 and a body its reader accepts) wins; the others are aborted. Success without data when every
    // service failed (error status, unreadable body, time-out); the error "cancelled" when `cancel` was
    // cancelled first (a newer check replaces this one). Never fails otherwise.
    QCoro::Task<Result<IpInfo>> checkIp(std::shared_ptr<CancelToken> cancel = {});

private:
    // The GET itself; failures as NetworkError of their own kind, with texts free of the URL.
    QCoro::Task<HttpResponse> get(QUrl url);

    // One service of the IP check; reports to the check's shared state.
    void startIpAttempt(const IpService& service, const std::shared_ptr<CancelToken>& cancel,
                        const std::shared_ptr<IpCheckRun>& run);

    // Downloads: the application's (or the user's) User-Agent.
    QNetworkAccessManager m_manager;
    // The IP check: a browser's User-Agent.
    QNetworkAccessManager m_ipManager;
    std::function<QString()> m_userAgent;
    DownloadLimits m_limits;
    IpCheckSettings m_ipCheck;
};

} // namespace nelmo
