#include "airport/keyring_token_store.h"

#include "common/common_print.h"
#include "storage/preferences.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace nelmo {

// One thread that makes the keyring's calls in order. A call that hangs holds only this thread; the
// thread is left to end with the process, so a keyring that never answers never holds up the exit.
class KeyringCalls {
public:
    explicit KeyringCalls(std::shared_ptr<Keyring> keyring)
        : m_shared(std::make_shared<Shared>()) {
        m_shared->keyring = std::move(keyring);
        std::thread([shared = m_shared] { shared->serve(); }).detach();
    }
    ~KeyringCalls() {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->wake.notify_all();
    }
    KeyringCalls(const KeyringCalls&) = delete;
    KeyringCalls& operator=(const KeyringCalls&) = delete;

    std::future<KeyringAnswer> post(std::function<KeyringAnswer(Keyring&)> call) {
        std::packaged_task<KeyringAnswer(Keyring&)> task(std::move(call));
        std::future<KeyringAnswer> answer = task.get_future();
        const std::lock_guard lock(m_shared->mutex);
        m_shared->waiting.push_back(std::move(task));
        m_shared->wake.notify_all();
        return answer;
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::packaged_task<KeyringAnswer(Keyring&)>> waiting;
        bool stopping = false;
        std::shared_ptr<Keyring> keyring;

        void serve() {
            while (true) {
                std::packaged_task<KeyringAnswer(Keyring&)> task;
                {
                    std::unique_lock lock(mutex);
                    wake.wait(lock, [this] { return stopping || !waiting.empty(); });
                    if (waiting.empty()) {
                        return;
                    }
                    task = std::move(waiting.front());
                    waiting.pop_front();
                }
                task(*keyring);
            }
        }
    };

    std::shared_ptr<Shared> m_shared;
};

KeyringTokenStore::KeyringTokenStore(std::shared_ptr<Keyring> keyring, Preferences& preferences,
                                     std::chrono::milliseconds timeout)
    : m_preferences(preferences)
    , m_calls(std::make_unique<KeyringCalls>(std::move(keyring)))
    , m_timeout(timeout) {}

KeyringTokenStore::~KeyringTokenStore() = default;

std::optional<KeyringAnswer> KeyringTokenStore::ask(const char* what,
                                                    std::function<KeyringAnswer(Keyring&)> call) const {
    if (!m_keyringAnswers) {
        return std::nullopt;
    }
    std::future<KeyringAnswer> answer = m_calls->post(std::move(call));
    if (answer.wait_for(m_timeout) != std::future_status::ready) {
        m_keyringAnswers = false;
        commonPrint().log(QStringLiteral("keyring %1: no answer in time; the preferences file keeps the "
                                         "session for this run")
                              .arg(QLatin1String(what)),
                          LogLevel::warning);
        return std::nullopt;
    }
    KeyringAnswer result = answer.get();
    if (!result.done) {
        commonPrint().log(QStringLiteral("keyring %1 failed: %2").arg(QLatin1String(what), result.refusal),
                          LogLevel::warning);
    }
    return result;
}

std::optional<QString> KeyringTokenStore::token() const {
    if (!m_known) {
        m_known = load();
    }
    return *m_known;
}

std::optional<QString> KeyringTokenStore::load() const {
    if (std::optional<QString> kept = m_preferences.getAirportAuthData()) {
        // Kept here because the keyring refused it (or by a run without a keyring): the newest token, newer
        // than a sign-out mark too. Moved into the keyring when it takes it.
        const QByteArray secret = kept->toUtf8();
        const std::optional<KeyringAnswer> moved =
            ask("write", [secret](Keyring& keyring) { return keyring.store(secret); });
        m_preferences.setAirportAuthState(moved && moved->done ? std::nullopt : kept, false);
        return kept;
    }
    if (m_preferences.isAirportSignedOut()) {
        // The sign-out that could not clear the keyring: clear it now, and keep the mark until it is.
        const std::optional<KeyringAnswer> cleared =
            ask("removal", [](Keyring& keyring) { return keyring.clear(); });
        if (cleared && cleared->done) {
            m_preferences.setAirportAuthState(std::nullopt, false);
        }
        return std::nullopt;
    }
    const std::optional<KeyringAnswer> found = ask("read", [](Keyring& keyring) { return keyring.lookup(); });
    if (found && found->secret && !found->secret->isEmpty()) {
        return QString::fromUtf8(*found->secret);
    }
    return std::nullopt;
}

void KeyringTokenStore::setToken(const std::optional<QString>& token) {
    const bool storing = token && !token->isEmpty();
    m_known = storing ? token : std::nullopt;
    if (storing) {
        const QByteArray secret = token->toUtf8();
        const std::optional<KeyringAnswer> stored =
            ask("write", [secret](Keyring& keyring) { return keyring.store(secret); });
        // The keyring holds it now: no copy stays behind in the file. Else the file keeps it.
        m_preferences.setAirportAuthState(stored && stored->done ? std::nullopt : token, false);
        return;
    }
    // The mark first: a sign-out ends the session even when the keyring cannot be cleared.
    m_preferences.setAirportAuthState(std::nullopt, true);
    const std::optional<KeyringAnswer> cleared =
        ask("removal", [](Keyring& keyring) { return keyring.clear(); });
    if (cleared && cleared->done) {
        m_preferences.setAirportAuthState(std::nullopt, false);
    }
}

} // namespace nelmo
