#include "airport/panel_transport.h"

#include "airport/panel_transport_error.h"
#include "common/timer_source.h"
#include "net/bounded_reply.h"

#include <QCoroSignal>
#include <QIODevice>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <cstring>
#include <optional>

namespace nelmo {

namespace {

// A GET follows at most this many redirects, within its origin; a POST none, so that its body is never
// sent twice.
constexpr int kMaxRedirects = 5;

enum class Phase { connect, receive };

// The time-out of the phase a reply is in. Each arrival of the answer starts the receive limit again;
// the timer's callback aborts the reply, which finishes it at once.
struct ReplyDeadline {
    QPointer<QNetworkReply> reply;
    TransportLimits limits;
    std::optional<TimerId> timer;
    std::optional<Phase> expired;
    bool requestSent = false;

    void arm(Phase phase, const std::shared_ptr<ReplyDeadline>& self) {
        disarm();
        const auto limit = phase == Phase::connect ? limits.connect : limits.receive;
        timer = timerSource().start(limit, [weak = std::weak_ptr<ReplyDeadline>(self), phase] {
            if (const auto deadline = weak.lock()) {
                deadline->timer.reset();
                deadline->expired = phase;
                if (deadline->reply) {
                    deadline->reply->abort();
                }
            }
        });
    }
    void disarm() {
        if (timer) {
            timerSource().cancel(*timer);
            timer.reset();
        }
    }
};

QUrl urlOf(const QString& base, const PanelRequest& request) {
    QString text = base + request.path;
    QStringList pairs;
    for (const auto& [key, value] : request.query) {
        pairs.append(
            QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)));
    }
    if (!pairs.isEmpty()) {
        text += u'?' + pairs.join(u'&');
    }
    return QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
}

QNetworkRequest networkRequest(const QUrl& url, const PanelRequest& request) {
    QNetworkRequest out(url);
    out.setRawHeader("Content-Type", "application/json");
    out.setRawHeader("Content-Language", "en-US");
    if (request.authorization) {
        out.setRawHeader("Authorization", request.authorization->toUtf8());
    }
    if (request.method == PanelMethod::get) {
        // Each redirect is looked at first (RedirectGuard).
        out.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
        out.setMaximumRedirectsAllowed(kMaxRedirects);
    } else {
        out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }
    return out;
}

// Lets a redirect within the origin of the request's URL go on and refuses any other: scheme, host and
// port must stay (so HTTPS never turns into HTTP either). The request carries the session token in its
// header or the subscription token in its query, and Qt sends the header on to wherever it is redirected.
struct RedirectGuard {
    QUrl origin;
    // The address of a refused redirect, for the failure's text: its origin, the port included.
    std::optional<QString> refused;

    static int portOf(const QUrl& url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); }

    void judge(QNetworkReply& reply, const QUrl& target) {
        if (target.scheme() == origin.scheme() && target.host() == origin.host() &&
            portOf(target) == portOf(origin)) {
            Q_EMIT reply.redirectAllowed();
            return;
        }
        refused =
            target
                .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                .toString();
        // Last: the abort finishes the reply at once.
        reply.abort();
    }
};

bool isConnectionFailure(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
    // A POST closed on before any answer, which Qt would otherwise have sent again (OnceReadBody).
    case QNetworkReply::ContentReSendError:
        return true;
    default:
        return false;
    }
}

// What watched the reply while it ran.
struct ReplyWatch {
    const ReplyDeadline& deadline;
    BoundedReply& bounded;
    const RedirectGuard& redirects;
    const TransportLimits& limits;
    bool cancelled;
};

PanelTransportError failureOf(QNetworkReply& reply, const ReplyWatch& watch, const QString& name) {
    using Kind = NetworkError::Kind;
    const bool sent = watch.deadline.requestSent;
    if (watch.deadline.expired) {
        const QString waitedFor = *watch.deadline.expired == Phase::connect ? QStringLiteral("a connection")
                                                                            : QStringLiteral("the answer");
        return {
            Kind::timeout, QStringLiteral("%1: timed out waiting for %2").arg(name, waitedFor), 0, {}, sent};
    }
    if (watch.bounded.isPastDeadline()) {
        return {Kind::timeout,
                QStringLiteral("%1: timed out, the whole call took longer than %2 ms")
                    .arg(name)
                    .arg(watch.limits.total.count()),
                0,
                {},
                sent};
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (watch.redirects.refused) {
        return {Kind::badResponse,
                QStringLiteral("%1: redirected to another origin, %2, which is not followed")
                    .arg(name, *watch.redirects.refused),
                status.toInt(),
                {},
                sent};
    }
    if (watch.bounded.isTooLarge()) {
        return {Kind::tooLarge,
                QStringLiteral("The panel's answer to %1 is larger than the limit of %2")
                    .arg(name, QLocale::c().formattedDataSize(watch.limits.maxBodyBytes, 0)),
                0,
                {},
                sent};
    }
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        return {Kind::badResponse, QStringLiteral("%1: HTTP status %2").arg(name).arg(status.toInt()),
                status.toInt(), watch.bounded.takeBody(), sent};
    }
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::OperationCanceledError && watch.cancelled) {
        return {Kind::cancelled, name + QStringLiteral(": cancelled"), 0, {}, sent};
    }
    if (error == QNetworkReply::SslHandshakeFailedError) {
        return {Kind::badCertificate,
                name + QStringLiteral(": the server's certificate was refused"),
                0,
                {},
                sent};
    }
    if (isConnectionFailure(error)) {
        return {Kind::connection,
                QStringLiteral("%1: connection failed (network error %2)").arg(name).arg(int(error)),
                0,
                {},
                sent};
    }
    return {Kind::unknown,
            QStringLiteral("%1: failed (network error %2)").arg(name).arg(int(error)),
            0,
            {},
            sent};
}

// The body as JSON, or as a JSON text when it is not JSON (a captive portal's page): either way, only
// an object has members.
// A POST body that can be read once only. Qt sends a request again by itself when the connection
// closes before any answer (it takes that for a stale kept-alive connection); for a POST that would
// repeat an order or a ticket the panel may already have taken, so the body cannot be rewound and such
// a request fails instead.
class OnceReadBody : public QIODevice {
public:
    explicit OnceReadBody(QByteArray bytes)
        : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Refused without a word (QIODevice would warn for a sequential device).
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override {
        return m_bytes.size() - m_position + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, qint64(m_bytes.size()) - m_position);
        std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

QNetworkReply* post(QNetworkAccessManager& manager, QNetworkRequest request, const json::object& body) {
    auto device = std::make_unique<OnceReadBody>(serializeJson(body));
    request.setHeader(QNetworkRequest::ContentLengthHeader, device->bytesAvailable());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = manager.post(request, device.get());
    device.release()->setParent(reply);
    return reply;
}

json::value parsedBody(const QByteArray& body) {
    try {
        return parseJson(body);
    } catch (const JsonError&) {
        return toJsonString(QString::fromUtf8(body));
    }
}

} // namespace

QString describeRequest(const PanelRequest& request) {
    return (request.method == PanelMethod::get ? QStringLiteral("GET ") : QStringLiteral("POST ")) +
           request.path;
}

QCoro::Task<PanelAnswer> sendPanelRequest(QNetworkAccessManager& manager, QString base, PanelRequest request,
                                          TransportLimits limits, std::shared_ptr<CancelToken> cancel) {
    const QString name = describeRequest(request);
    const QUrl url = urlOf(base, request);
    if (!url.isValid() || url.host().isEmpty()) {
        throw PanelTransportError(NetworkError::Kind::unknown,
                                  name + QStringLiteral(": not a valid panel address"));
    }
    const QNetworkRequest networkRequest = nelmo::networkRequest(url, request);
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        request.method == PanelMethod::get ? manager.get(networkRequest)
                                           : post(manager, networkRequest, request.body),
        [](QNetworkReply* r) { r->deleteLater(); });

    auto deadline = std::make_shared<ReplyDeadline>(ReplyDeadline{.reply = reply.get(), .limits = limits});
    QObject::connect(reply.get(), &QNetworkReply::requestSent, reply.get(), [deadline] {
        deadline->requestSent = true;
        deadline->arm(Phase::receive, deadline);
    });
    const auto arrived = [deadline] { deadline->arm(Phase::receive, deadline); };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), arrived);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), arrived);
    const auto redirects = std::make_shared<RedirectGuard>(RedirectGuard{.origin = url});
    QObject::connect(
        reply.get(), &QNetworkReply::redirected, reply.get(),
        [redirects, alive = reply.get()](const QUrl& target) { redirects->judge(*alive, target); });
    BoundedReply bounded(*reply, limits.total, limits.maxBodyBytes);
    auto cancelled = std::make_shared<bool>(false);
    if (cancel) {
        cancel->onCancel([cancelled, alive = QPointer<QNetworkReply>(reply.get())] {
            *cancelled = true;
            if (alive) {
                alive->abort();
            }
        });
    }
    if (!reply->isFinished()) {
        deadline->arm(Phase::connect, deadline);
        // Named: GCC 12 destroys temporaries of a co_await expression twice.
        auto finished = qCoro(reply.get(), &QNetworkReply::finished);
        co_await finished;
    }
    deadline->disarm();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError || deadline->expired || bounded.isTooLarge() ||
        !status.isValid() || status.toInt() < 200 || status.toInt() > 299) {
        throw failureOf(*reply,
                        {.deadline = *deadline,
                         .bounded = bounded,
                         .redirects = *redirects,
                         .limits = limits,
                         .cancelled = *cancelled},
                        name);
    }
    co_return PanelAnswer{.status = status.toInt(), .body = parsedBody(bounded.takeBody())};
}

} // namespace nelmo
