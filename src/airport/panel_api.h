#pragma once

// What every panel client of the process shares: the HTTP client (routed like every request of the
// application, NelmoHttpOverrides), the endpoint resolver, the session and the time limits. `send`
// is the way of one request: its base chosen, sent, and when it fails on the way, sent once more to
// another base (a POST only when it never reached the first).

#include "airport/api_endpoint_resolver.h"
#include "airport/panel_request.h"
#include "airport/panel_session.h"
#include "airport/panel_timings.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QStringList>

namespace nelmo {

class AirportAuthBridge;
class Preferences;
class SessionTokenStore;

class PanelApi {
public:
    // All three must outlive the object.
    PanelApi(QStringList bases, Preferences& preferences, SessionTokenStore& tokens,
             AirportAuthBridge& bridge, PanelTimings timings = {});
    PanelApi(const PanelApi&) = delete;
    PanelApi& operator=(const PanelApi&) = delete;

    // The process-wide one: the configured bases, the process's preferences, the session token in the
    // desktop keyring when one answers (else in the preferences) and the process's bridge to the
    // sign-in page.
    static PanelApi& instance();

    ApiEndpointResolver& resolver() { return m_resolver; }
    PanelSession& session() { return m_session; }

    // The answer of a status from 200 to 299; otherwise PanelTransportError (also "no available v2board
    // endpoint", a connection failure, when no base answers). A refused session is the caller's to
    // handle.
    QCoro::Task<PanelAnswer> send(PanelRequest request);

private:
    QCoro::Task<PanelAnswer> sendTo(QString base, PanelRequest request);

    QNetworkAccessManager m_manager;
    ApiEndpointResolver m_resolver;
    PanelSession m_session;
    PanelTimings m_timings;
};

} // namespace nelmo
