#include "airport/session_token_store.h"

#include "storage/preferences.h"

namespace nelmo {

std::optional<QString> PreferencesTokenStore::token() const {
    return m_preferences.getAirportAuthData();
}

void PreferencesTokenStore::setToken(const std::optional<QString>& token) {
    // A sign-out marks the file too: a keyring that was away in this run may still hold an older session.
    m_preferences.setAirportAuthState(token, !token || token->isEmpty());
}

} // namespace nelmo
