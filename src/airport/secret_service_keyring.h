#pragma once

// The desktop keyring through the Secret Service API, and the choice of the session token's store:
// the keyring when a Secret Service answers on the session bus (and its client library loads), else
// the preferences file, which only its owner may read.

#include "airport/keyring_token_store.h"

#include <memory>

namespace nelmo {

struct SecretLibrary;

class SecretServiceKeyring final : public Keyring {
public:
    // `secrets` lives for the process (secretLibrary()).
    explicit SecretServiceKeyring(const SecretLibrary& secrets)
        : m_secrets(secrets) {}

    KeyringAnswer lookup() override;
    KeyringAnswer store(const QByteArray& secret) override;
    KeyringAnswer clear() override;

private:
    const SecretLibrary& m_secrets;
};

// Whether a Secret Service (a desktop keyring) is running on the session bus.
bool secretServiceAnswers();

std::unique_ptr<SessionTokenStore> openSessionTokenStore(Preferences& preferences);

} // namespace nelmo
