#pragma once

// The session token in the desktop keyring when one answers, with the owner-only preferences file as
// the fallback and the final word. A keyring may be locked, or may never answer: its calls run on a
// thread of their own and are waited for a short time only, after which the file alone serves for the
// rest of the run. The file decides what the keyring cannot:
//   - a sign-out mark: the session ended although the keyring could not be cleared; it outranks any
//     keyring copy, and the keyring is cleared at the next chance;
//   - a token kept there because the keyring refused it: newer than any keyring copy, so it wins.
// The answer is read once and kept for the run.

#include "airport/session_token_store.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace nelmo {

// One answer of the keyring: whether it did what was asked, the secret a lookup found, and its own
// words when it refused (which never hold the secret).
struct KeyringAnswer {
    bool done = false;
    std::optional<QByteArray> secret;
    QString refusal;
};

// The keyring's blocking calls, made one at a time on the store's own thread.
class Keyring {
public:
    virtual ~Keyring() = default;
    virtual KeyringAnswer lookup() = 0;
    virtual KeyringAnswer store(const QByteArray& secret) = 0;
    virtual KeyringAnswer clear() = 0;
};

class KeyringCalls;

class KeyringTokenStore final : public SessionTokenStore {
public:
    // Long enough for a keyring on the session bus, short enough not to be felt when none answers.
    static constexpr std::chrono::milliseconds kDefaultTimeout{2000};

    // `preferences` must outlive the store.
    KeyringTokenStore(std::shared_ptr<Keyring> keyring, Preferences& preferences,
                      std::chrono::milliseconds timeout = kDefaultTimeout);
    ~KeyringTokenStore() override;

    std::optional<QString> token() const override;
    void setToken(const std::optional<QString>& token) override;

private:
    std::optional<QString> load() const;
    // The keyring's answer, or none when it did not answer in time (the keyring is then left alone for
    // the rest of the run).
    std::optional<KeyringAnswer> ask(const char* what, std::function<KeyringAnswer(Keyring&)> call) const;

    Preferences& m_preferences;
    std::unique_ptr<KeyringCalls> m_calls;
    std::chrono::milliseconds m_timeout;
    mutable bool m_keyringAnswers = true;
    mutable std::optional<std::optional<QString>> m_known;
};

} // namespace nelmo
