// The profiles page in the built program, by accessible names, signed in to the stand-in panel: a profile
// is added from the panel's subscription address and its card shows the usage; that profile is synced
// (its own address downloaded again) and renamed in the edit sheet. A profile is exported through the
// file dialog, driven from the keyboard on a private X display, and the file holds the profile's own
// bytes. On the profile's override page three rules are added and one is moved twice from the keyboard
// (on a private X display, keys typed there); after a restart with the same home the page lists them in
// that order.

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
#include "support/xvfb_display.h"

#include <QDir>
#include <QTest>

using namespace nelmo;

namespace {

// The profile files in the home's profiles folder.
QStringList profileFiles() {
    return QDir(AppPath::instance().profilesPath()).entryList({QStringLiteral("*.yaml")}, QDir::Files);
}

// The names of the tree's lines that start with `start`, in the tree's order.
QStringList namesOfLines(const QString& tree, const QString& start) {
    QStringList names;
    for (const QString& line : tree.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(start)) {
            names << trimmed.mid(start.size()).section(QStringLiteral(" ["), 0, 0);
        }
    }
    return names;
}

} // namespace

class TestProfilesEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::SessionBus m_bus;
    test::XvfbDisplay m_display;
    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};
    QString m_token;
    // The account's subscription token, which the panel's subscription address carries.
    QString subscriptionToken() {
        return m_panel.store().findAccountByEmail(QStringLiteral("demo@example.com"))->token;
    }

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, test::kProgramLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        return environment;
    }
    // On the private display, where keys can be typed.
    QProcessEnvironment displayEnvironment() const {
        QProcessEnvironment environment = this->environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display.name()));
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        return environment;
    }
    bool key(const QString& keys) const { return m_display.xdotool({QStringLiteral("key"), keys}); }
    QString focused() const {
        QString found;
        for (const QString& line : m_window.tree().split(u'\n')) {
            if (line.contains(QStringLiteral("[focused]"))) {
                found = line.trimmed();
            }
        }
        return found;
    }
    // Tabs on until the focused element's line starts with `start`; false past the page's controls.
    bool tabUntilFocused(const QString& start) const {
        for (int step = 0; step < 40; ++step) {
            const QString before = focused();
            if (before.startsWith(start)) {
                return true;
            }
            if (!key(QStringLiteral("Tab"))) {
                return false;
            }
            test::waitUntil([&] { return focused() != before; }, 5000);
        }
        return focused().startsWith(start);
    }
    // From the home page to the override page of the first profile's card, once the start's update of
    // the profile (`downloadsBefore` counts those before it) has ended: a card updating has no menu.
    void openOverridePage(int downloadsBefore) {
        QVERIFY(test::waitUntil([&] { return subscriptionDownloads() > downloadsBefore; },
                                test::kProgramLimitMs));
        m_window.act(QStringLiteral("open ProfilesView"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Options")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Options"));
        press(QStringLiteral("More"));
        press(QStringLiteral("Override"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Control global added rules")),
                 qPrintable(m_window.tree()));
    }
    // The matched values of the page's rules, in its order.
    QStringList shownRules() const {
        QStringList values;
        for (const QString& line : namesOfLines(m_window.tree(), QStringLiteral("Button: DOMAIN,"))) {
            if (line.contains(QStringLiteral(".example,"))) {
                values << line.section(u',', 0, 0);
            }
        }
        return values;
    }
    bool waitForRules(const QStringList& rules) const {
        return test::waitUntil([&] { return shownRules() == rules; }, test::kProgramLimitMs);
    }
    // Downloads of the panel's subscription address; with a flag, only those of the profile added with it.
    int subscriptionDownloads(const QString& flag = QString()) {
        const QList<standin_panel::JournalEntry> entries = m_panel.journal().entries();
        return int(
            std::count_if(entries.begin(), entries.end(), [&](const standin_panel::JournalEntry& entry) {
                return entry.method == "GET" && entry.path == QStringLiteral("/sub") &&
                       (flag.isEmpty() || entry.query.queryItemValue(QStringLiteral("flag")) == flag);
            }));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        test::emptyFolder(AppPath::instance().homeDirPath());
        // As in a user's home: the save dialog opens there.
        QVERIFY(QDir(m_home.filePath(QStringLiteral("."))).mkpath(QStringLiteral("Downloads")));
        m_window.clear();
        Config config;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath()).saveMigratedConfig(config));
        m_token = m_panel.signIn(QStringLiteral("demo@example.com"));
        Preferences(AppPath::instance().sharedPreferencesPath()).setAirportAuthData(m_token);
    }

    // A run starts with no lines of actions left from the test before: the program would carry them out.
    void init() { m_window.clear(); }

    void rulesMovedByKeyboardHoldTheirOrderAfterARestart() {
        if (m_display.name().isEmpty()) {
            QSKIP("Xvfb did not start");
        }
        QStringList moved;
        {
            const int downloads = subscriptionDownloads();
            test::ProgramLaunch program(displayEnvironment());
            QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
            openOverridePage(downloads);
            if (QTest::currentTestFailed()) {
                return;
            }
            for (const QString& domain :
                 {QStringLiteral("a.example"), QStringLiteral("b.example"), QStringLiteral("c.example")}) {
                press(QStringLiteral("Button:Add"));
                QVERIFY2(waitToShow(QStringLiteral("Add rule")), qPrintable(m_window.tree()));
                m_window.act(QStringLiteral("type EditableText:Value to match\t") + domain);
                press(QStringLiteral("Button:Confirm"));
            }
            QVERIFY2(test::waitUntil([&] { return shownRules().size() == 3; }, test::kProgramLimitMs),
                     qPrintable(m_window.tree()));
            const QStringList added = shownRules();
            // The last row, moved up twice from the keyboard, ends first.
            QVERIFY2(tabUntilFocused(QStringLiteral("Button: DOMAIN,") + added.at(2)), qPrintable(focused()));
            QVERIFY(key(QStringLiteral("alt+Up")));
            QVERIFY2(waitForRules({added.at(0), added.at(2), added.at(1)}), qPrintable(m_window.tree()));
            QVERIFY(key(QStringLiteral("alt+Up")));
            moved = {added.at(2), added.at(0), added.at(1)};
            QVERIFY2(waitForRules(moved), qPrintable(m_window.tree()));
        }
        m_window.clear();
        const int downloads = subscriptionDownloads();
        test::ProgramLaunch restarted(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        openOverridePage(downloads);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(waitForRules(moved), qPrintable(m_window.tree()));
    }

    void addSyncAndEditAProfile() {
        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        // The sign-in's own subscription profile is there first.
        QVERIFY(test::waitUntil([] { return profileFiles().size() == 1; }, test::kProgramLimitMs));

        m_window.act(QStringLiteral("open ProfilesView"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Add Profile\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Add Profile"));
        press(QStringLiteral("URL"));
        QVERIFY2(waitToShow(QStringLiteral("Import from URL")), qPrintable(m_window.tree()));
        m_window.act(QStringLiteral("type EditableText:URL\t") + m_panel.base() +
                     QStringLiteral("/sub?flag=second&token=") + subscriptionToken());
        press(QStringLiteral("Submit"));
        QVERIFY2(test::waitUntil([] { return profileFiles().size() == 2; }, test::kProgramLimitMs),
                 qPrintable(m_window.tree()));
        // The new card, named by the panel's file name, with the demo plan's 10 GiB as its usage.
        QVERIFY2(waitToShow(QStringLiteral("Button: Nelmo Demo.yaml\n    ProgressBar: 1GB / 10GB")),
                 qPrintable(m_window.tree()));

        // The new card is the second: its Sync downloads its own address, the one flagged "second".
        const QString second = QStringLiteral("second");
        const int downloads = subscriptionDownloads(second);
        press(QStringLiteral("Button:Nelmo Demo.yaml > Button:Options"));
        press(QStringLiteral("Sync"));
        QVERIFY(test::waitUntil([&] { return subscriptionDownloads(second) > downloads; },
                                test::kProgramLimitMs));

        press(QStringLiteral("Button:Nelmo Demo.yaml > Button:Options"));
        press(QStringLiteral("Edit"));
        QVERIFY2(waitToShow(QStringLiteral("EditProfile")), qPrintable(m_window.tree()));
        m_window.act(QStringLiteral("type Name\tOffice"));
        press(QStringLiteral("Button:Save"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Office")), qPrintable(m_window.tree()));
    }

    void exportAProfile() {
        if (m_display.name().isEmpty()) {
            QSKIP("Xvfb did not start");
        }
        const int downloads = subscriptionDownloads();
        test::ProgramLaunch program(displayEnvironment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        // A card updating has no menu: the start's update of the profiles ends first.
        QVERIFY(test::waitUntil([&] { return subscriptionDownloads() > downloads; }, test::kProgramLimitMs));
        m_window.act(QStringLiteral("open ProfilesView"));
        press(QStringLiteral("Button:Options"));
        press(QStringLiteral("More"));
        press(QStringLiteral("Export file"));
        // Qt's save dialog names neither its file name field nor its buttons, so it is driven as a user does
        // from the keyboard: it opens with its (empty) file list focused; Tab reaches the field, whose
        // suggested name is typed over; two Tabs on, past the filter, Save takes Space and saves into the
        // folder shown, the downloads.
        QVERIFY2(waitToShow(QStringLiteral("StaticText: File name")), qPrintable(m_window.tree()));
        const QString exported = m_home.filePath(QStringLiteral("Downloads/exported.yaml"));
        QVERIFY(key(QStringLiteral("Tab")) && key(QStringLiteral("ctrl+a")));
        QVERIFY(m_display.xdotool({QStringLiteral("type"), QFileInfo(exported).fileName()}));
        QVERIFY(key(QStringLiteral("Tab")) && key(QStringLiteral("Tab")) && key(QStringLiteral("space")));
        QVERIFY2(test::waitUntil([&] { return QFileInfo::exists(exported); }, test::kProgramLimitMs),
                 qPrintable(m_window.tree()));
        QVERIFY(waitToShow(QStringLiteral("Export Success")));
        const QStringList files = profileFiles();
        QVERIFY(std::any_of(files.begin(), files.end(), [&](const QString& name) {
            return test::readFile(AppPath::instance().profilesPath() + u'/' + name) ==
                   test::readFile(exported);
        }));
    }
};

QTEST_GUILESS_MAIN(TestProfilesEndToEnd)
#include "tst_profiles_end_to_end.moc"
