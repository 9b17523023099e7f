/*
 * Sends one panel request over the base that the resolver picks, and falls over to a second base
 * at most once. A failure on the way marks the first base dead, and the resolver is then asked
 * again. A second failure goes to the caller as it is.
 */
#include "airport/panel_api.h"

#include "airport/airport_auth_bridge.h"
#include "airport/deferred_token_store.h"
#include "airport/panel_bases.h"
#include "airport/panel_transport.h"
#include "airport/panel_transport_error.h"
#include "airport/secret_service_keyring.h"
#include "airport/session_token_store.h"
#include "net/nelmo_http_overrides.h"
#include "storage/preferences.h"

#include <exception>

namespace nelmo {

PanelApi::PanelApi(QStringList bases, Preferences& preferences, SessionTokenStore& tokens,
                   AirportAuthBridge& bridge, PanelTimings timings)
    : m_resolver(std::move(bases), preferences, timings)
    , m_session(tokens, bridge)
    , m_timings(timings) {
    NelmoHttpOverrides::useFor(m_manager);
}

PanelApi& PanelApi::instance() {
    // Declared before the object that refers to it: statics are destroyed in reverse order, so the
    // token store outlives the API.
    static DeferredTokenStore tokens([] { return openSessionTokenStore(Preferences::instance()); });
    static PanelApi api(configuredPanelBases(), Preferences::instance(), tokens,
                        AirportAuthBridge::instance());
    return api;
}

QCoro::Task<PanelAnswer> PanelApi::send(PanelRequest request) {
    auto resolving = m_resolver.resolve();
    const std::optional<QString> base = co_await resolving;
    if (!base) {
        throw PanelTransportError(NetworkError::Kind::connection,
                                  QStringLiteral("no available v2board endpoint"));
    }
    // A catch block may not contain co_await, so the failure is kept here and the second attempt
    // is made after the block.
    std::exception_ptr firstFailure;
    try {
        // The request is copied, since a second attempt still needs it.
        auto sending = sendTo(*base, request);
        co_return co_await sending;
    } catch (const PanelTransportError& failure) {
        if (request.retried || !failure.allowsRetry(request.method)) {
            throw;
        }
        firstFailure = std::current_exception();
    }
    m_resolver.markDead(*base);
    auto resolvingAgain = m_resolver.resolve();
    const std::optional<QString> next = co_await resolvingAgain;
    // With no other base to try, the caller gets the first base's own failure, which says more
    // than a missing endpoint.
    if (!next || *next == *base) {
        std::rethrow_exception(firstFailure);
    }
    request.retried = true;
    auto resending = sendTo(*next, std::move(request));
    co_return co_await resending;
}

QCoro::Task<PanelAnswer> PanelApi::sendTo(QString base, PanelRequest request) {
    return sendPanelRequest(
        m_manager, std::move(base), std::move(request),
        {.connect = m_timings.connect, .receive = m_timings.receive, .total = m_timings.total});
}

} // namespace nelmo
