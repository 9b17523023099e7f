#pragma once

// Where the panel session token is kept between runs. The preferences store is the one at hand (a
// file that only its owner may read or write); a desktop keyring can stand in its place behind the
// same interface.

#include <QString>
#include <optional>

namespace nelmo {

class Preferences;

class SessionTokenStore {
public:
    virtual ~SessionTokenStore() = default;
    virtual std::optional<QString> token() const = 0;
    // An absent or empty token removes the stored one.
    virtual void setToken(const std::optional<QString>& token) = 0;
};

class PreferencesTokenStore final : public SessionTokenStore {
public:
    // `preferences` must outlive the store.
    explicit PreferencesTokenStore(Preferences& preferences)
        : m_preferences(preferences) {}

    std::optional<QString> token() const override;
    void setToken(const std::optional<QString>& token) override;

private:
    Preferences& m_preferences;
};

} // namespace nelmo
