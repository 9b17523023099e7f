// The session token in a desktop keyring: a private session bus with an unlocked GNOME keyring on it,
// started by the test in its temporary home. Without a Secret Service on the bus the preferences file
// keeps the token; with one the keyring keeps it, across stores, and the file holds no copy.

#include "airport/secret_service_keyring.h"
#include "storage/preferences.h"
#include "support/file_contents.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace nelmo;

namespace {

const QString kToken = QStringLiteral("session-token-4f1c");

// Starts `program` as a child that ends with the test; none when it cannot be started.
std::unique_ptr<QProcess> startChild(const QString& program, const QStringList& arguments) {
    auto child = std::make_unique<QProcess>();
    child->start(program, arguments);
    if (!child->waitForStarted(10000)) {
        return nullptr;
    }
    return child;
}

void stopChild(std::unique_ptr<QProcess>& child) {
    if (child) {
        child->terminate();
        if (!child->waitForFinished(5000)) {
            child->kill();
            child->waitForFinished(5000);
        }
        child.reset();
    }
}

} // namespace

class TestKeyringTokenStore : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_keyring;
    std::unique_ptr<Preferences> m_preferences;

    QString preferencesPath() const { return m_home.filePath(QStringLiteral("shared_preferences.json")); }

private Q_SLOTS:
    void initTestCase() {
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busDaemon.isEmpty() || keyringDaemon.isEmpty()) {
            QSKIP("dbus-daemon or gnome-keyring-daemon is not installed");
        }
        // The bus must be set before anything in the process connects to a session bus.
        m_bus = startChild(busDaemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                       QStringLiteral("--print-address=1")});
        QVERIFY(m_bus);
        QVERIFY(test::waitUntil([&] { return m_bus->canReadLine() || m_bus->waitForReadyRead(100); }, 10000));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->readLine().trimmed());
        m_preferences = std::make_unique<Preferences>(preferencesPath());
    }
    void cleanupTestCase() {
        stopChild(m_keyring);
        stopChild(m_bus);
    }

    // Runs first: the bus answers, but no keyring is on it yet.
    void withoutKeyringThePreferencesKeepTheToken() {
        QVERIFY(!secretServiceAnswers());
        const auto store = openSessionTokenStore(*m_preferences);
        store->setToken(kToken);
        QCOMPARE(m_preferences->getAirportAuthData(), kToken);
        store->setToken(std::nullopt);
        QCOMPARE(store->token(), std::nullopt);
    }

    void theKeyringKeepsTheTokenAndTheFileNoCopy() {
        // An unlocked login keyring, created in the test's home with the password on standard input.
        m_keyring = startChild(QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")),
                               {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring);
        m_keyring->write("keyring-test-password");
        m_keyring->closeWriteChannel();
        QVERIFY(test::waitUntil([] { return secretServiceAnswers(); }, 10000));

        // A token an earlier run kept in the file is found, then taken over by the keyring.
        m_preferences->setAirportAuthData(QStringLiteral("earlier"));
        const auto store = openSessionTokenStore(*m_preferences);
        QCOMPARE(store->token(), QStringLiteral("earlier"));

        store->setToken(kToken);
        QCOMPARE(store->token(), kToken);
        QCOMPARE(m_preferences->getAirportAuthData(), std::nullopt);
        QVERIFY(!test::readFile(preferencesPath()).contains(kToken.toUtf8()));
        QCOMPARE(openSessionTokenStore(*m_preferences)->token(), kToken);

        store->setToken(std::nullopt);
        QCOMPARE(openSessionTokenStore(*m_preferences)->token(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestKeyringTokenStore)
#include "tst_keyring_token_store.moc"
