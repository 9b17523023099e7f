/*
 * Passes the token through to its store and turns refusals into one queued sign-out, which ends by
 * asking for a new login.
 */
#include "airport/panel_session.h"

#include "airport/airport_auth_bridge.h"
#include "airport/session_token_store.h"
#include "common/common_print.h"
#include "common/exception_text.h"
#include "net/url_redaction.h"

#include <QMetaObject>

namespace nelmo {

PanelSession::PanelSession(SessionTokenStore& tokens, AirportAuthBridge& bridge)
    : m_tokens(tokens)
    , m_bridge(bridge) {}

std::optional<QString> PanelSession::token() const {
    return m_tokens.token();
}

void PanelSession::setToken(const std::optional<QString>& token) {
    m_tokens.setToken(token);
}

void PanelSession::refused(const QString& token) {
    // If token A is refused after B was stored, nothing happens.
    if (m_expiring || m_tokens.token() != token) {
        return;
    }
    // Set before queuing, so that further refusals arriving before expire() starts are ignored
    // too.
    m_expiring = true;
    // The failing call ends first; the sign-out does not hold it up.
    QMetaObject::invokeMethod(
        &m_context, [this] { expire(); }, Qt::QueuedConnection);
}

QCoro::Task<void> PanelSession::expire() {
    try {
        if (m_signOut) {
            auto signingOut = m_signOut();
            co_await signingOut;
        } else {
            m_tokens.setToken(std::nullopt);
        }
    } catch (...) {
        commonPrint().log(QStringLiteral("session-expired logout failed: ") +
                              redactUrls(errorText(std::current_exception())),
                          LogLevel::warning);
    }
    m_bridge.requireLogin();
    // Cleared last, on success and failure alike; otherwise later refusals would be ignored for
    // good.
    m_expiring = false;
}

} // namespace nelmo
