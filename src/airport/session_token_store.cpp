#include "airport/session_token_store.h"

#include "storage/preferences.h"

namespace nelmo {

std::optional<QString> PreferencesTokenStore::token() const {
    return m_preferences.getAirportAuthData();
}

void PreferencesTokenStore::setToken(const std::optional<QString>& token) {
    m_preferences.setAirportAuthData(token);
}

} // namespace nelmo
