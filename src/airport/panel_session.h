#pragma once

// The signed-in panel session: its token, and the sign-out that the panel's refusal of that token
// starts. However many calls the panel refuses at once, the sign-out runs once; a refusal of a token
// that is no longer the stored one (an answer that arrives after a new sign-in) signs nobody out.
//
// The token is a secret: nothing here or in the client writes it to a log line or a message.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

class AirportAuthBridge;
class SessionTokenStore;

class PanelSession {
public:
    using SignOut = std::function<QCoro::Task<void>()>;

    // Both must outlive the session.
    PanelSession(SessionTokenStore& tokens, AirportAuthBridge& bridge);

    std::optional<QString> token() const;
    // An absent or empty token removes the stored one.
    void setToken(const std::optional<QString>& token);

    // The sign-out of a refused session (the airport's logout: panel told, token dropped, local rules
    // kept, profiles deleted). Without one, a refusal only drops the token.
    void setSignOut(SignOut signOut) { m_signOut = std::move(signOut); }

    // The panel refused `token` (401 or 403 to a call that carried it). When it is the stored token and
    // no such sign-out runs yet, the sign-out runs as a step of its own after the current one, then the
    // interface returns to the sign-in page; a failing sign-out is logged and the page returns anyway.
    void refused(const QString& token);
    // While the sign-out of a refused session runs.
    bool isExpiring() const { return m_expiring; }

private:
    QCoro::Task<void> expire();

    // The queued start of the sign-out is dropped with the session.
    QObject m_context;
    SessionTokenStore& m_tokens;
    AirportAuthBridge& m_bridge;
    SignOut m_signOut;
    bool m_expiring = false;
};

} // namespace nelmo
