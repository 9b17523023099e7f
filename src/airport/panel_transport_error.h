#pragma once

// A panel call that failed on its way (no connection, no answer in time, a refused certificate, a
// cancellation) or was answered with a status outside 200 to 299. It is a NetworkError, so the error
// wording tells its kinds apart and shows the panel's own "message" from a refusal's body.
//
// Its text names the method and path only: the base may be private to the deployment, a query may
// carry the subscription token, and the session token never leaves the request's header.

#include "airport/panel_request.h"
#include "net/request.h"

#include <QByteArray>
#include <QString>

namespace nelmo {

class PanelTransportError : public NetworkError {
public:
    // `status`: the answer's status, 0 without an answer. `requestSent`: the whole request reached the
    // server (its answer, if any, may have been lost afterwards).
    PanelTransportError(Kind kind, const QString& message, int status = 0, QByteArray responseBody = {},
                        bool requestSent = false)
        : NetworkError(kind, message, std::move(responseBody))
        , m_status(status)
        , m_requestSent(requestSent) {}

    int status() const { return m_status; }
    bool requestSent() const { return m_requestSent; }

    // Whether another base may be tried with the same request: a failure of the way there (refusal,
    // time-out, certificate, a failure without an answer), never an answer or a cancellation. A POST is
    // repeated only when it provably never reached the server, since the panel may have carried it
    // out (a second order, ticket or e-mail otherwise).
    bool allowsRetry(PanelMethod method) const {
        if (kind() == Kind::badResponse || kind() == Kind::cancelled) {
            return false;
        }
        return method == PanelMethod::get || !m_requestSent;
    }

private:
    int m_status;
    bool m_requestSent;
};

} // namespace nelmo
