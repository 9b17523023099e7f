/*
 * Races a small request against the candidate bases and settles on the first that answers. resolve
 * hands out the kept base, joins a pass under way or starts one with runPass, which waits for
 * probeAll and then stores the outcome. Each probe reports through runProbe, and decide closes the
 * pass. The coroutines own the pass, while the resolver and the timer hold it weakly. No state is
 * locked, so all of it belongs on one event-loop thread.
 */
#include "airport/api_endpoint_resolver.h"

#include "airport/panel_transport.h"
#include "airport/panel_transport_error.h"
#include "common/cancel_token.h"
#include "common/common_print.h"
#include "common/timer_source.h"
#include "net/nelmo_http_overrides.h"
#include "storage/preferences.h"

#include <QNetworkAccessManager>
#include <vector>

namespace nelmo {

namespace {

const QString kProbePath = QStringLiteral("/guest/comm/ping");
const QString kOtherWon = QStringLiteral("another candidate already won");
const QString kPassTimedOut = QStringLiteral("probe overall timeout");

QString kindName(NetworkError::Kind kind) {
    switch (kind) {
    case NetworkError::Kind::timeout:
        return QStringLiteral("timeout");
    case NetworkError::Kind::cancelled:
        return QStringLiteral("cancelled");
    case NetworkError::Kind::connection:
        return QStringLiteral("connection error");
    case NetworkError::Kind::badCertificate:
        return QStringLiteral("bad certificate");
    case NetworkError::Kind::badResponse:
        return QStringLiteral("bad response");
    case NetworkError::Kind::tooLarge:
        return QStringLiteral("too large");
    case NetworkError::Kind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// Cuts each slash at the end, so "host/v1//" becomes "host/v1". Stored, dead and listed bases are
// compared as plain text and must share this form.
QString withoutTrailingSlashes(QString base) {
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    return base;
}

} // namespace

// One probe pass: decided once, by the first base to answer, by the last probe failing, or by the time
// limit, whichever comes first.
struct ApiEndpointResolver::Pass {
    struct Probe {
        QString base;
        std::shared_ptr<CancelToken> cancel = std::make_shared<CancelToken>();
        // Set when the probe has ended, so decide neither cancels it nor reports it as given up.
        bool done = false;
    };
    std::vector<Probe> probes;
    // Probes that have not missed yet; an answer does not lower it.
    qsizetype pending = 0;
    bool decided = false;
    std::optional<TimerId> timeLimit;
    Completer<std::optional<QString>> result;
};

ApiEndpointResolver::ApiEndpointResolver(QStringList bases, Preferences& preferences, PanelTimings timings)
    : m_preferences(preferences)
    , m_timings(timings) {
    for (const QString& base : bases) {
        m_bases.append(withoutTrailingSlashes(base));
    }
}

ApiEndpointResolver::~ApiEndpointResolver() {
    // The probes hold the pass beyond this object; marked decided, they end without calling back.
    if (const auto pass = m_pass.lock()) {
        pass->decided = true;
        if (pass->timeLimit) {
            timerSource().cancel(*pass->timeLimit);
        }
        for (Pass::Probe& probe : pass->probes) {
            probe.cancel->cancel();
        }
    }
}

QCoro::Task<std::optional<QString>> ApiEndpointResolver::resolve() {
    if (m_bases.isEmpty()) {
        co_return std::nullopt;
    }
    if (!m_restored) {
        m_restored = true;
        const std::optional<QString> stored = m_preferences.getAirportActiveApiBase();
        // A remembered base that the build no longer lists is ignored, and a pass chooses anew.
        if (stored && m_bases.contains(*stored)) {
            m_activeBase = stored;
        }
    }
    // markDead already drops the active base; the second check covers one restored just above that
    // was marked dead before the first resolve.
    if (m_activeBase && !m_deadBases.contains(*m_activeBase)) {
        // A copy: GCC 12 moves from a member named in co_return.
        const QString active = *m_activeBase;
        co_return active;
    }
    if (m_inflight) {
        auto shared = m_inflight->future();
        co_return co_await shared;
    }
    auto running = runPass();
    co_return co_await running;
}

// Matches by exact text, so pass the base as resolve gave it: with a trailing slash added it would
// exclude no candidate. No new pass starts here; the next resolve does that.
void ApiEndpointResolver::markDead(const QString& base) {
    if (base.isEmpty()) {
        return;
    }
    m_deadBases.insert(base);
    if (m_activeBase == base) {
        m_activeBase.reset();
    }
    commonPrint().log(QStringLiteral("ApiEndpointResolver mark dead: ") + base, LogLevel::warning);
}

QStringList ApiEndpointResolver::candidates() {
    QStringList live;
    for (const QString& base : m_bases) {
        if (!m_deadBases.contains(base)) {
            live.append(base);
        }
    }
    const DateTime now = timerSource().now();
    const qint64 window = std::chrono::microseconds(m_timings.probePass).count();
    // Say the window is 5 s and all bases were revived at 0 s. If all are dead again at 3 s, the
    // empty list is returned and the pass ends without a probe; at 5 s the whole list is tried
    // again.
    if (live.isEmpty() && (!m_lastRevival || now >= m_lastRevival->addMicroseconds(window))) {
        m_lastRevival = now;
        m_deadBases.clear();
        return m_bases;
    }
    return live;
}

QCoro::Task<std::optional<QString>> ApiEndpointResolver::runPass() {
    Completer<std::optional<QString>> inflight;
    // Set before probing starts, because a QCoro task runs at once and a resolve made meanwhile
    // must find the pass to join.
    m_inflight = inflight;
    auto probing = probeAll(candidates());
    const std::optional<QString> winner = co_await probing;
    if (winner) {
        m_activeBase = winner;
        m_deadBases.clear();
    } else {
        m_activeBase.reset();
    }
    m_preferences.setAirportActiveApiBase(winner);
    // Cleared before the waiters are told, and after the new state is stored: one that calls
    // resolve again on waking must not join a finished pass. The local completer still reaches
    // them.
    m_inflight.reset();
    inflight.complete(winner);
    co_return winner;
}

QCoro::Task<std::optional<QString>> ApiEndpointResolver::probeAll(QStringList candidates) {
    if (candidates.isEmpty()) {
        co_return std::nullopt;
    }
    auto pass = std::make_shared<Pass>();
    for (const QString& base : candidates) {
        pass->probes.push_back({.base = base});
    }
    pass->pending = qsizetype(pass->probes.size());
    m_pass = pass;
    pass->timeLimit = timerSource().start(m_timings.probePass, [this, weak = std::weak_ptr<Pass>(pass)] {
        if (const auto pass = weak.lock()) {
            // The timer has fired, so its id is dropped before decide could cancel it.
            pass->timeLimit.reset();
            decide(pass, std::nullopt, kPassTimedOut);
        }
    });
    for (qsizetype index = 0; index < pass->pending; ++index) {
        runProbe(pass, index);
    }
    auto decided = pass->result.future();
    co_return co_await decided;
}

// Started without being awaited: a QCoro task runs on after its handle is gone, and the pointer
// taken by value keeps the pass alive until the probe ends.
QCoro::Task<void> ApiEndpointResolver::runProbe(std::shared_ptr<Pass> pass, qsizetype index) {
    auto probing = probeOne(pass->probes[index].base, pass->probes[index].cancel);
    const bool answered = co_await probing;
    pass->probes[index].done = true;
    // Comes before any use of the resolver, which may be gone by now; its destructor marks the
    // pass decided.
    if (pass->decided) {
        co_return;
    }
    if (answered) {
        decide(pass, pass->probes[index].base, kOtherWon);
    } else if (--pass->pending == 0) {
        decide(pass, std::nullopt, {});
    }
}

void ApiEndpointResolver::decide(const std::shared_ptr<Pass>& pass, std::optional<QString> winner,
                                 const QString& reason) {
    if (pass->decided) {
        return;
    }
    // Set before the cancelling below, since a cancelled probe may end on the spot and come back
    // through runProbe, which must then find the pass closed.
    pass->decided = true;
    if (pass->timeLimit) {
        timerSource().cancel(*pass->timeLimit);
        pass->timeLimit.reset();
    }
    for (Pass::Probe& probe : pass->probes) {
        if (!probe.done) {
            Q_EMIT probeCancelled(probe.base, reason);
            probe.cancel->cancel();
        }
    }
    // Completed last, so whoever waits resumes only after the losing probes were told to stop.
    pass->result.complete(std::move(winner));
}

QCoro::Task<bool> ApiEndpointResolver::probeOne(QString base, std::shared_ptr<CancelToken> cancel) {
    // A client of its own, closed with the probe: a probe never shares a connection with the calls. It
    // goes on the event loop, since the probe may end inside a signal of the client's reply.
    const std::unique_ptr<QNetworkAccessManager, void (*)(QNetworkAccessManager*)> manager(
        new QNetworkAccessManager, [](QNetworkAccessManager* m) { m->deleteLater(); });
    NelmoHttpOverrides::useFor(*manager);
    try {
        auto sending = sendPanelRequest(
            *manager, base, PanelRequest{.path = kProbePath},
            {.connect = m_timings.probe, .receive = m_timings.probe, .total = m_timings.probe},
            std::move(cancel));
        co_await sending;
        co_return true;
    } catch (const PanelTransportError& failure) {
        // A panel without the ping route (a stock one) still answers: only a server error or no answer
        // at all counts against the base.
        if (failure.kind() == NetworkError::Kind::badResponse && failure.status() < 500) {
            co_return true;
        }
        // Probes given up by decide or the destructor end as cancelled; that says nothing about
        // their base, so no miss is logged.
        if (failure.kind() != NetworkError::Kind::cancelled) {
            commonPrint().log(QStringLiteral("probe miss %1: %2").arg(base, kindName(failure.kind())));
        }
    }
    co_return false;
}

} // namespace nelmo
