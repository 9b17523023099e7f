#pragma once

// The session token in the desktop keyring, through the Secret Service API, when a keyring answers on
// the session bus; else in the preferences file, which only its owner may read. A keyring that
// refuses a read or a write (locked, gone) leaves the token to the preferences file instead of losing
// it, and a token an earlier run kept in the file is still found until the keyring takes it over.

#include "airport/session_token_store.h"

#include <memory>

namespace nelmo {

struct SecretLibrary;

class KeyringTokenStore final : public SessionTokenStore {
public:
    // `secrets` and `preferences` must outlive the store.
    KeyringTokenStore(const SecretLibrary& secrets, Preferences& preferences)
        : m_secrets(secrets)
        , m_file(preferences) {}

    std::optional<QString> token() const override;
    void setToken(const std::optional<QString>& token) override;

private:
    const SecretLibrary& m_secrets;
    PreferencesTokenStore m_file;
};

// Whether a Secret Service (a desktop keyring) is running on the session bus.
bool secretServiceAnswers();

// The keyring store when a Secret Service answers (and its client library loads), else the preferences
// store.
std::unique_ptr<SessionTokenStore> openSessionTokenStore(Preferences& preferences);

} // namespace nelmo
