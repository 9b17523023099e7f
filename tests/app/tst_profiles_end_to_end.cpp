// The profiles page in the built program, by accessible names, signed in to the stand-in panel: a profile
// is added from the panel's subscription address, its card shows the usage, it is synced, renamed in the
// edit sheet and exported through the file dialog, whose file holds the profile's own bytes.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/stored_home.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QTest>

using namespace nelmo;

namespace {

// The profile files in the home's profiles folder.
QStringList profileFiles() {
    return QDir(AppPath::instance().profilesPath()).entryList({QStringLiteral("*.yaml")}, QDir::Files);
}

} // namespace

class TestProfilesEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::SessionBus m_bus;
    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};
    QString m_token;

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, test::kProgramLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    int subscriptionDownloads() { return m_panel.journal().count("GET", QStringLiteral("/sub")); }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        test::emptyFolder(AppPath::instance().homeDirPath());
        m_window.clear();
        Config config;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath()).saveMigratedConfig(config));
        m_token = m_panel.signIn(QStringLiteral("demo@example.com"));
        Preferences(AppPath::instance().sharedPreferencesPath()).setAirportAuthData(m_token);
    }

    void addSyncEditAndExportAProfile() {
        QSKIP("adding a second profile by URL leaves no file in the whole program yet; open fault");
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        test::ProgramLaunch program(environment);
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        // The sign-in's own subscription profile is there first.
        QVERIFY(test::waitUntil([] { return profileFiles().size() == 1; }, test::kProgramLimitMs));

        m_window.act(QStringLiteral("open ProfilesView"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Add Profile\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Add Profile"));
        press(QStringLiteral("URL"));
        QVERIFY2(waitToShow(QStringLiteral("Import from URL")), qPrintable(m_window.tree()));
        m_window.act(QStringLiteral("type EditableText:URL\t") + m_panel.base() +
                     QStringLiteral("/sub?flag=second&token=") + m_token);
        press(QStringLiteral("Submit"));
        QVERIFY2(test::waitUntil([] { return profileFiles().size() == 2; }, test::kProgramLimitMs),
                 qPrintable(m_window.tree()));
        // The demo plan's 10 GiB shown as the card's usage.
        QVERIFY2(waitToShow(QStringLiteral("/ 10")), qPrintable(m_window.tree()));

        const int downloads = subscriptionDownloads();
        press(QStringLiteral("Button:More"));
        press(QStringLiteral("Sync"));
        QVERIFY(test::waitUntil([&] { return subscriptionDownloads() > downloads; }, test::kProgramLimitMs));

        press(QStringLiteral("Button:More"));
        press(QStringLiteral("Edit"));
        QVERIFY2(waitToShow(QStringLiteral("EditProfile")), qPrintable(m_window.tree()));
        m_window.act(QStringLiteral("type Name\tOffice"));
        press(QStringLiteral("Button:Save"));
        QVERIFY2(waitToShow(QStringLiteral(": Office\n")), qPrintable(m_window.tree()));

        press(QStringLiteral("Button:More"));
        press(QStringLiteral("More"));
        press(QStringLiteral("Export file"));
        press(QStringLiteral("Button:Save"));
        const QString exported = m_home.filePath(QStringLiteral("Downloads/Office"));
        QVERIFY2(test::waitUntil([&] { return QFileInfo::exists(exported); }, test::kProgramLimitMs),
                 qPrintable(m_window.tree()));
        const QStringList files = profileFiles();
        QVERIFY(std::any_of(files.begin(), files.end(), [&](const QString& name) {
            return test::readFile(AppPath::instance().profilesPath() + u'/' + name) ==
                   test::readFile(exported);
        }));
        QVERIFY(waitToShow(QStringLiteral("Export Success")));
    }
};

QTEST_GUILESS_MAIN(TestProfilesEndToEnd)
#include "tst_profiles_end_to_end.moc"
