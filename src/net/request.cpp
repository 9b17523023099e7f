/*
 * Runs the application's downloads and its public address check. A download passes through get,
 * which checks the address, waits for the reply under the limits and turns a failure into a
 * NetworkError by way of classify; the two public getters differ only in how they pass that error
 * on. The address check starts one attempt per service, and the attempts meet in a shared
 * IpCheckRun whose first result ends the wait. Cancelling the shared token then stops the attempts
 * still running.
 */
#include "net/request.h"

#include "common/app_errors.h"
#include "common/common_print.h"
#include "common/completer.h"
#include "common/package_info.h"
#include "common/timer_source.h"
#include "l10n/app_localizations.h"
#include "net/bounded_reply.h"
#include "net/nelmo_http_overrides.h"
#include "net/web_address.h"

#include <QCoroSignal>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <memory>

namespace nelmo {

namespace {

QString applicationUserAgent() {
    return PackageInfo::ofThisBuild().ua();
}

// What went wrong on the way, in words of our own: Qt's error strings quote the whole URL.
QString connectionReason(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("connection refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("connection closed by the server");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("host not found");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("network unavailable");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("the proxy failed");
    default:
        // Empty tells classify that this is no connection failure, and it goes on to the unknown
        // kind.
        return {};
    }
}

// `exceededLimit`: the size limit, when the body passed it.
NetworkError classify(const QNetworkReply& reply, const QUrl& url, std::optional<qint64> exceededLimit) {
    // The address first asked for: after a redirect the texts still name this one.
    const QString origin = loggableOrigin(url);
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        return {NetworkError::Kind::badResponse,
                QStringLiteral("HTTP status %1 from %2").arg(status.toInt()).arg(origin)};
    }
    // Tested before the error code: a reply aborted for its size would otherwise be taken for a
    // time-out below.
    if (exceededLimit) {
        // With no decimals, 67108864 bytes read "64 MiB"; the C locale keeps the wording the same
        // for every user.
        return {NetworkError::Kind::tooLarge,
                QStringLiteral("The download from %1 is larger than the limit of %2")
                    .arg(origin, QLocale::c().formattedDataSize(*exceededLimit, 0))};
    }
    const QNetworkReply::NetworkError error = reply.error();
    // Nothing here cancels a download, so an aborted one ran into the transfer time-out or the deadline.
    if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError) {
        return {NetworkError::Kind::timeout, QStringLiteral("The request to %1 timed out").arg(origin)};
    }
    if (error == QNetworkReply::SslHandshakeFailedError) {
        return {NetworkError::Kind::badCertificate,
                QStringLiteral("The secure connection to %1 could not be verified").arg(origin)};
    }
    if (const QString reason = connectionReason(error); !reason.isEmpty()) {
        return {NetworkError::Kind::connection, QStringLiteral("Cannot reach %1: %2").arg(origin, reason)};
    }
    return {NetworkError::Kind::unknown,
            QStringLiteral("The request to %1 failed (network error %2)").arg(origin).arg(int(error))};
}

} // namespace

QList<QByteArray> HttpResponse::headerValues(QByteArrayView name) const {
    QList<QByteArray> values;
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            values.append(value);
        }
    }
    return values;
}

Request::Request(std::function<QString()> userAgent, DownloadLimits limits, IpCheckSettings ipCheck)
    : m_limits(limits)
    , m_ipCheck(std::move(ipCheck)) {
    setUserAgentSource(std::move(userAgent));
    // Both clients need their own factory, or requests of one would miss the routing for loopback
    // hosts.
    NelmoHttpOverrides::useFor(m_manager);
    NelmoHttpOverrides::useFor(m_ipManager);
}

void Request::setUserAgentSource(std::function<QString()> userAgent) {
    // m_userAgent is never left empty, so get can call it without a check; calling an empty
    // std::function throws.
    m_userAgent = userAgent ? std::move(userAgent) : applicationUserAgent;
}

Request& Request::instance() {
    // The network managers belong to the thread that makes this first call, so it must be the main
    // thread.
    static Request request;
    return request;
}

QCoro::Task<HttpResponse> Request::getFileResponseForUrl(const QString& url) {
    try {
        auto getting = get(QUrl(url));
        // Awaited inside the try block: an error of the download is thrown here, not where the
        // task is created.
        co_return co_await getting;
    } catch (const NetworkError& error) {
        commonPrint().log(QStringLiteral("getFileResponseForUrl error ") + error.message());
        // These two are worded here, once and for all: the failure is the sentence itself, which the
        // error wording shows as it stands.
        switch (error.kind()) {
        case NetworkError::Kind::badResponse:
            throw MessageError(AppLocalizations::current().networkException());
        case NetworkError::Kind::unknown:
            throw MessageError(AppLocalizations::current().unknownNetworkError());
        default:
            throw;
        }
    }
}

QCoro::Task<HttpResponse> Request::getTextResponseForUrl(const QString& url) {
    auto getting = get(QUrl(url));
    co_return co_await getting;
}

// What the attempts of one IP check share (all on the main thread).
struct IpCheckRun {
    Completer<Result<IpInfo>> done;
    // Each attempt fails at most once. With seven services the seventh failure ends the check with
    // an empty result; after one success at most six can fail, so the count never gets there.
    qsizetype failures = 0;
    qsizetype attempts = 0;

    void fail() {
        ++failures;
        if (failures == attempts) {
            safeComplete(done, Result<IpInfo>{});
        }
    }
};

QCoro::Task<Result<IpInfo>> Request::checkIp(std::shared_ptr<CancelToken> cancel) {
    if (!cancel) {
        // Without a caller's token the check makes its own, since cancelling is also how the
        // losing attempts are stopped.
        cancel = std::make_shared<CancelToken>();
    }
    // With no attempt nothing would ever complete the run, and the await below would not end.
    if (m_ipCheck.services.isEmpty()) {
        co_return Result<IpInfo>{};
    }
    auto run = std::make_shared<IpCheckRun>();
    // Set before the first attempt starts, so that an early failure is not compared with an
    // unfinished total.
    run->attempts = m_ipCheck.services.size();
    for (const IpService& service : m_ipCheck.services) {
        startIpAttempt(service, cancel, run);
    }
    auto first = run->done.future();
    Result<IpInfo> result = co_await first;
    // This cancels the caller's token too, so a token serves one check only and the next one needs
    // a new token.
    cancel->cancel();
    co_return result;
}

// Every attempt ends in the finished handler: an answer, a network error, the time-out and a
// cancellation all arrive there, and it alone reports to the run. The handler holds the run by
// shared pointer, so a late attempt can still report after checkIp has returned.
void Request::startIpAttempt(const IpService& service, const std::shared_ptr<CancelToken>& cancel,
                             const std::shared_ptr<IpCheckRun>& run) {
    QNetworkRequest request{QUrl(service.url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QString(browserUserAgent));
    QNetworkReply* reply = m_ipManager.get(request);
    // The timer and cancel callbacks can run after the reply is deleted; the QPointer is null by
    // then.
    const QPointer<QNetworkReply> alive(reply);
    // Set when the time-out fired: its timer is then gone and must not be cancelled from inside its own
    // callback (the abort finishes the reply at once).
    auto timedOut = std::make_shared<bool>(false);
    const TimerId timeout = timerSource().start(m_ipCheck.timeout, [alive, timedOut] {
        *timedOut = true;
        if (alive) {
            alive->abort();
        }
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, timeout, timedOut, cancel, run, read = service.read] {
            if (!*timedOut) {
                timerSource().cancel(timeout);
            }
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                // When the caller cancels, the check ends at once instead of waiting for the
                // failures to add up. The losers of a finished check also come through here, when
                // the run already has its result.
                if (cancel->isCancelled()) {
                    safeComplete(run->done, Result<IpInfo>::error(QStringLiteral("cancelled")));
                }
                run->fail();
                return;
            }
            const QByteArray body = reply->readAll();
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 || body.isEmpty()) {
                run->fail();
                return;
            }
            // The parser or the reader may reject the body by throwing. That counts as a failed
            // service, and the exception must not leave a slot called by Qt.
            try {
                safeComplete(run->done, Result<IpInfo>::success(read(parseJson(body))));
            } catch (const std::exception&) {
                run->fail();
            }
        });
    // Registered after the handler is connected, because abort emits finished straight away.
    cancel->onCancel([alive] {
        if (alive) {
            alive->abort();
        }
    });
}

QCoro::Task<HttpResponse> Request::get(QUrl url) {
    // Only the web: an address that a server or a panel hands over must never read a local file
    // ("file://localhost/...") or reach another kind of service.
    if (!isWebAddress(url)) {
        throw NetworkError(NetworkError::Kind::unknown, QStringLiteral("Not a download address"));
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent());
    request.setTransferTimeout(int(m_limits.transferTimeout.count()));
    // The coroutine may resume from inside the reply's own finished signal, where deleting the
    // reply directly is not allowed; deleteLater waits for the event loop.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        m_manager.get(request), [](QNetworkReply* r) { r->deleteLater(); });
    // Declared after the reply it refers to, so it is destroyed first.
    BoundedReply bounded(*reply, m_limits.deadline, m_limits.maxBodyBytes);
    // A reply that has already finished will not emit the signal again, and waiting for it would
    // hang.
    if (!reply->isFinished()) {
        // Named: GCC 12 destroys temporaries of a co_await expression twice.
        auto finished = qCoro(reply.get(), &QNetworkReply::finished);
        co_await finished;
    }
    QByteArray body = bounded.takeBody();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An error code alone is not enough: a reply without an HTTP status, or with one outside the
    // 2xx range, must not pass as a download either.
    if (reply->error() != QNetworkReply::NoError || bounded.isTooLarge() || !status.isValid() ||
        status.toInt() < 200 || status.toInt() > 299) {
        throw classify(*reply, url,
                       bounded.isTooLarge() ? std::optional(m_limits.maxBodyBytes) : std::nullopt);
    }
    co_return HttpResponse{
        .statusCode = status.toInt(), .headers = reply->rawHeaderPairs(), .body = std::move(body)};
}

} // namespace nelmo
