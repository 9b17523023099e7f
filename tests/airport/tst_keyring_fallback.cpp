// A keyring that is locked or never answers, played by a fake: a sign-out it cannot take still ends the
// session for good, a token it refused is newer than its own copy, and one that never answers costs a
// short wait once per run, never a hang.

#include "airport/keyring_token_store.h"
#include "storage/preferences.h"
#include "support/log_capture.h"
#include "support/wait.h"

#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <mutex>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// Called on the store's own thread; the test reads and changes it between calls.
class FakeKeyring final : public Keyring {
public:
    std::optional<QByteArray> held;
    bool locked = false;
    // Calls wait here until released (at most 20 s, so a fault cannot hang the test for good).
    bool hanging = false;
    int calls = 0;

    KeyringAnswer lookup() override {
        return answer([this] { return KeyringAnswer{.done = true, .secret = held, .refusal = {}}; });
    }
    KeyringAnswer store(const QByteArray& secret) override {
        return answer([&] {
            held = secret;
            return KeyringAnswer{.done = true, .secret = {}, .refusal = {}};
        });
    }
    KeyringAnswer clear() override {
        return answer([this] {
            held.reset();
            return KeyringAnswer{.done = true, .secret = {}, .refusal = {}};
        });
    }

    void release() {
        const std::lock_guard lock(mutex);
        hanging = false;
        released.notify_all();
    }
    bool isWaiting() {
        const std::lock_guard lock(mutex);
        return waiting;
    }

    std::mutex mutex;

private:
    template <class Work>
    KeyringAnswer answer(Work work) {
        std::unique_lock lock(mutex);
        ++calls;
        if (hanging) {
            waiting = true;
            released.wait_for(lock, 20s, [this] { return !hanging; });
            waiting = false;
        }
        if (locked) {
            return {.done = false,
                    .secret = {},
                    .refusal = QStringLiteral("Cannot create an item in a locked collection")};
        }
        return work();
    }

    std::condition_variable released;
    bool waiting = false;
};

} // namespace

class TestKeyringFallback : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<FakeKeyring> m_keyring;
    std::unique_ptr<Preferences> m_preferences;

    // A store as a new run opens it.
    std::unique_ptr<KeyringTokenStore> nextRun(std::chrono::milliseconds timeout = 5s) {
        return std::make_unique<KeyringTokenStore>(m_keyring, *m_preferences, timeout);
    }
    void setLocked(bool locked) {
        const std::lock_guard lock(m_keyring->mutex);
        m_keyring->locked = locked;
    }
    std::optional<QByteArray> held() {
        const std::lock_guard lock(m_keyring->mutex);
        return m_keyring->held;
    }

private Q_SLOTS:
    void init() {
        m_keyring = std::make_shared<FakeKeyring>();
        m_preferences =
            std::make_unique<Preferences>(m_dir.filePath(QStringLiteral("shared_preferences.json")));
        m_preferences->clearPreferences();
    }
    void cleanup() { m_keyring->release(); }

    void signOutWithALockedKeyringEndsTheSessionForGood() {
        nextRun()->setToken(QStringLiteral("old"));
        QCOMPARE(held(), QByteArray("old"));

        // Signed in at start; the keyring locks before the sign-out.
        const auto signingOut = nextRun();
        QCOMPARE(signingOut->token(), QStringLiteral("old"));
        setLocked(true);
        signingOut->setToken(std::nullopt);
        QCOMPARE(signingOut->token(), std::nullopt);
        QVERIFY(m_preferences->isAirportSignedOut());

        // The next start finds the keyring unlocked, still holding the old copy.
        setLocked(false);
        QCOMPARE(nextRun()->token(), std::nullopt);
        QCOMPARE(held(), std::nullopt);
        QVERIFY(!m_preferences->isAirportSignedOut());
        QCOMPARE(nextRun()->token(), std::nullopt);
    }

    void aTokenTheKeyringRefusedIsNewerThanItsCopy() {
        nextRun()->setToken(QStringLiteral("old"));
        setLocked(true);
        nextRun()->setToken(QStringLiteral("new"));
        QCOMPARE(m_preferences->getAirportAuthData(), QStringLiteral("new"));

        setLocked(false);
        QCOMPARE(nextRun()->token(), QStringLiteral("new"));
        // Moved into the keyring at that chance; the file keeps no copy.
        QCOMPARE(held(), QByteArray("new"));
        QCOMPARE(m_preferences->getAirportAuthData(), std::nullopt);
        QCOMPARE(nextRun()->token(), QStringLiteral("new"));
    }

    // A run without a keyring signs out; the next run finds the keyring again, with an older session.
    void signOutWithoutAKeyringEndsTheKeyringsSessionToo() {
        nextRun()->setToken(QStringLiteral("old"));
        PreferencesTokenStore(*m_preferences).setToken(std::nullopt);
        QCOMPARE(nextRun()->token(), std::nullopt);
        QCOMPARE(held(), std::nullopt);
    }

    void aSignInAfterASignOutClearsTheMark() {
        setLocked(true);
        nextRun()->setToken(std::nullopt);
        QVERIFY(m_preferences->isAirportSignedOut());
        nextRun()->setToken(QStringLiteral("again"));
        QVERIFY(!m_preferences->isAirportSignedOut());
        setLocked(false);
        QCOMPARE(nextRun()->token(), QStringLiteral("again"));
    }

    // The store answers while the keyring's call still hangs, then leaves the keyring alone for the run.
    void aKeyringThatNeverAnswersIsWaitedForOnce() {
        test::LogCapture log;
        m_keyring->hanging = true;
        const auto store = nextRun(50ms);
        QCOMPARE(store->token(), std::nullopt);
        QVERIFY(test::waitUntil([&] { return m_keyring->isWaiting(); }));
        QCOMPARE(store->token(), std::nullopt);
        store->setToken(QStringLiteral("kept"));
        QCOMPARE(store->token(), QStringLiteral("kept"));
        QCOMPARE(m_preferences->getAirportAuthData(), QStringLiteral("kept"));
        store->setToken(std::nullopt);
        QVERIFY(m_preferences->isAirportSignedOut());
        QVERIFY(m_keyring->isWaiting());
        {
            const std::lock_guard lock(m_keyring->mutex);
            QCOMPARE(m_keyring->calls, 1);
        }
        QCOMPARE(log.lines(LogLevel::warning).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestKeyringFallback)
#include "tst_keyring_fallback.moc"
