// Signing in and out through the built program's window: started offscreen with a temporary home, the
// stand-in panel (in this process) and the stand-in core beside it, and a private session bus without a
// keyring, so the session is kept in the preferences file, which only its owner may read. The program is
// signed in by its controls' accessible names (the NELMO_ACCESSIBLE_ACTIONS hook), shows the home frame with
// the subscription's profile loaded by the core, comes back signed in after a restart, and, signed out from
// the account page, shows the sign-in page with no profile left.

#include "common/json.h"
#include "models/config.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/program_world.h"
#include "support/standin_record.h"
#include "support/wait.h"

#include <QDir>
#include <QTest>

using namespace nelmo;

namespace {

constexpr int stepLimitMs = 60000;
const QString kSignInHeading = QStringLiteral("Heading: Welcome back\n");
// The home frame's navigation, shown only past the sign-in.
const QString kHomeNavigation = QStringLiteral("Button: Me\n");
const QString kLoginPath = QStringLiteral("/passport/auth/login");
// A proxy of the stand-in panel's subscription.
const QString kSubscribedProxy = QStringLiteral("Tokyo 01");

} // namespace

class TestSignInEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{
        {.panel = test::demoPanelDataWithoutUpdate(), .sessionBus = true, .stepLimitMs = stepLimitMs}};

    // Whether the core's last loaded configuration holds the subscription's proxy.
    bool coreLoadedTheSubscription() const {
        bool loaded = false;
        for (const json::value& line : test::recordedLines(m_world.recordPath())) {
            if (const json::value* config =
                    line.is_object() ? line.as_object().if_contains("loadedConfig") : nullptr) {
                loaded = QString::fromUtf8(serializeJson(*config)).contains(kSubscribedProxy);
            }
        }
        return loaded;
    }
    std::optional<QString> storedToken() const {
        return Preferences(AppPath::instance().sharedPreferencesPath()).getAirportAuthData();
    }
    // Read with the program stopped: it holds the database while it runs.
    static QStringList storedProfileLabels() {
        Database database(AppPath::instance().databasePath());
        QStringList labels;
        for (const Profile& profile : test::await(database.profilesDao().all().get())) {
            labels << profile.label;
        }
        test::await(database.close());
        return labels;
    }
    static QStringList profileFiles() {
        return QDir(AppPath::instance().profilesPath()).entryList(QDir::Files);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY2(!m_world.bus().address().isEmpty(), "the session bus did not start");
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath())
                    .saveMigratedConfig(test::ProgramWorld::quietConfig()));
    }

    void signsInKeepsTheSessionAndSignsOut() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(kSignInHeading), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("type EditableText:Email address\tdemo@example.com"));
        m_world.act(QStringLiteral("type EditableText:Password\tpassword123"));
        m_world.act(QStringLiteral("press Button:Sign in"));
        QVERIFY2(m_world.waitToShow(kHomeNavigation), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil([&] { return coreLoadedTheSubscription(); }, stepLimitMs));
        QVERIFY(!m_world.tree().contains(kSignInHeading));
        QVERIFY(m_world.stop());
        QVERIFY(storedToken());
        QCOMPARE(QFile::permissions(AppPath::instance().sharedPreferencesPath()) &
                     (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(storedProfileLabels(), QStringList{QStringLiteral("demo@example.com")});
        QCOMPARE(profileFiles().size(), 1);
        QCOMPARE(m_world.panel().journal().count("POST", kLoginPath), 1);

        m_world.launch();
        QVERIFY2(m_world.waitToShow(kHomeNavigation), qPrintable(m_world.tree()));
        QVERIFY(!m_world.tree().contains(kSignInHeading));
        QCOMPARE(m_world.panel().journal().count("POST", kLoginPath), 1);

        m_world.act(QStringLiteral("press Button:Me"));
        m_world.act(QStringLiteral("press Button:Log Out"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Confirm logout?")), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("press Button:Confirm"));
        QVERIFY2(m_world.waitToShow(kSignInHeading), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil([] { return profileFiles().isEmpty(); }, stepLimitMs));
        QVERIFY(m_world.stop());
        QCOMPARE(storedToken(), std::nullopt);
        QCOMPARE(storedProfileLabels(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSignInEndToEnd)
#include "tst_sign_in_end_to_end.moc"
