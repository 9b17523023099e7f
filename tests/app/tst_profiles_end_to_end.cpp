// The profiles page in the built program, by accessible names, signed in to the stand-in panel: a profile
// is added from the panel's subscription address and its card shows the usage; that profile is synced
// (its own address downloaded again) and renamed in the edit sheet, and it is still there, with its file,
// after a restart whose sign-in sync updates the subscription profile. A profile is exported through the
// file dialog, driven from the keyboard on a private X display, and the file holds the profile's own
// bytes. On the profile's override page three rules are added and one is moved twice from the keyboard
// (on a private X display, keys typed there); after a restart with the same home the page lists them in
// that order.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/program_world.h"
#include "support/wait.h"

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

    // Runs offscreen but for those that type keys.
    test::ProgramWorld m_world{
        {.panel = test::demoPanelDataWithoutUpdate(), .sessionBus = true, .display = true}};
    // The account's subscription token, which the panel's subscription address carries.
    QString subscriptionToken() {
        return m_world.panel().store().findAccountByEmail(QStringLiteral("demo@example.com"))->token;
    }
    // From the home page to the override page of the first profile's card, once the start's update of
    // the profile (`downloadsBefore` counts those before it) has ended: a card updating has no menu.
    void openOverridePage(int downloadsBefore) {
        QVERIFY(test::waitUntil([&] { return subscriptionDownloads() > downloadsBefore; },
                                test::kProgramLimitMs));
        m_world.act(QStringLiteral("open ProfilesView"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Options")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Options"));
        m_world.press(QStringLiteral("More"));
        m_world.press(QStringLiteral("Override"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Control global added rules")),
                 qPrintable(m_world.tree()));
    }
    // The matched values of the page's rules, in its order.
    QStringList shownRules() const {
        QStringList values;
        for (const QString& line : namesOfLines(m_world.tree(), QStringLiteral("Button: DOMAIN,"))) {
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
        const QList<standin_panel::JournalEntry> entries = m_world.panel().journal().entries();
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
        m_world.freshStart();
        // As in a user's home: the save dialog opens there.
        QVERIFY(QDir(m_world.homePath(QStringLiteral("."))).mkpath(QStringLiteral("Downloads")));
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath())
                    .saveMigratedConfig(test::ProgramWorld::quietConfig()));
        m_world.storeSessionOf();
    }

    void rulesMovedByKeyboardHoldTheirOrderAfterARestart() {
        if (m_world.display().name().isEmpty()) {
            QSKIP("Xvfb did not start");
        }
        QStringList moved;
        {
            const int downloads = subscriptionDownloads();
            m_world.launch(test::ProgramScreen::display);
            QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
            openOverridePage(downloads);
            if (QTest::currentTestFailed()) {
                return;
            }
            for (const QString& domain :
                 {QStringLiteral("a.example"), QStringLiteral("b.example"), QStringLiteral("c.example")}) {
                m_world.press(QStringLiteral("Button:Add"));
                QVERIFY2(m_world.waitToShow(QStringLiteral("Add rule")), qPrintable(m_world.tree()));
                m_world.act(QStringLiteral("type EditableText:Value to match\t") + domain);
                m_world.press(QStringLiteral("Button:Confirm"));
            }
            QVERIFY2(test::waitUntil([&] { return shownRules().size() == 3; }, test::kProgramLimitMs),
                     qPrintable(m_world.tree()));
            const QStringList added = shownRules();
            // The last row, moved up twice from the keyboard, ends first.
            QVERIFY2(m_world.keyUntilFocused(QStringLiteral("Tab"),
                                             QStringLiteral("Button: DOMAIN,") + added.at(2)),
                     qPrintable(m_world.focused()));
            QVERIFY(m_world.key(QStringLiteral("alt+Up")));
            QVERIFY2(waitForRules({added.at(0), added.at(2), added.at(1)}), qPrintable(m_world.tree()));
            QVERIFY(m_world.key(QStringLiteral("alt+Up")));
            moved = {added.at(2), added.at(0), added.at(1)};
            QVERIFY2(waitForRules(moved), qPrintable(m_world.tree()));
        }
        const int downloads = subscriptionDownloads();
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        openOverridePage(downloads);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(waitForRules(moved), qPrintable(m_world.tree()));
    }

    void addSyncAndEditAProfile() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        // The sign-in's own subscription profile is there first.
        QVERIFY(test::waitUntil([] { return profileFiles().size() == 1; }, test::kProgramLimitMs));

        m_world.act(QStringLiteral("open ProfilesView"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Add Profile\n")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Add Profile"));
        m_world.press(QStringLiteral("URL"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Import from URL")), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("type EditableText:URL\t") + m_world.panel().base() +
                    QStringLiteral("/sub?flag=second&token=") + subscriptionToken());
        m_world.press(QStringLiteral("Submit"));
        QVERIFY2(test::waitUntil([] { return profileFiles().size() == 2; }, test::kProgramLimitMs),
                 qPrintable(m_world.tree()));
        // The new card, named by the panel's file name, with the demo plan's 10 GiB as its usage.
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Nelmo Demo.yaml\n    ProgressBar: 1GB / 10GB")),
                 qPrintable(m_world.tree()));

        // The new card is the second: its Sync downloads its own address, the one flagged "second".
        const QString second = QStringLiteral("second");
        const int downloads = subscriptionDownloads(second);
        m_world.press(QStringLiteral("Button:Nelmo Demo.yaml > Button:Options"));
        m_world.press(QStringLiteral("Sync"));
        QVERIFY(test::waitUntil([&] { return subscriptionDownloads(second) > downloads; },
                                test::kProgramLimitMs));

        m_world.press(QStringLiteral("Button:Nelmo Demo.yaml > Button:Options"));
        m_world.press(QStringLiteral("Edit"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("EditProfile")), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("type Name\tOffice"));
        m_world.press(QStringLiteral("Button:Save"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Office")), qPrintable(m_world.tree()));
        const QStringList files = profileFiles();

        // The next start brings the sign-in's subscription profile in step and leaves the user's alone.
        const int startDownloads = subscriptionDownloads();
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        QVERIFY(
            test::waitUntil([&] { return subscriptionDownloads() > startDownloads; }, test::kProgramLimitMs));
        m_world.act(QStringLiteral("open ProfilesView"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Office")), qPrintable(m_world.tree()));
        QCOMPARE(profileFiles(), files);
    }

    void exportAProfile() {
        if (m_world.display().name().isEmpty()) {
            QSKIP("Xvfb did not start");
        }
        const int downloads = subscriptionDownloads();
        m_world.launch(test::ProgramScreen::display);
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        // A card updating has no menu: the start's update of the profiles ends first.
        QVERIFY(test::waitUntil([&] { return subscriptionDownloads() > downloads; }, test::kProgramLimitMs));
        m_world.act(QStringLiteral("open ProfilesView"));
        m_world.press(QStringLiteral("Button:Options"));
        m_world.press(QStringLiteral("More"));
        m_world.press(QStringLiteral("Export file"));
        // Qt's save dialog names neither its file name field nor its buttons, so it is driven as a user does
        // from the keyboard: it opens with its (empty) file list focused; Tab reaches the field, whose
        // suggested name is typed over; two Tabs on, past the filter, Save takes Space and saves into the
        // folder shown, the downloads.
        QVERIFY2(m_world.waitToShow(QStringLiteral("StaticText: File name")), qPrintable(m_world.tree()));
        const QString exported = m_world.homePath(QStringLiteral("Downloads/exported.yaml"));
        QVERIFY(m_world.key(QStringLiteral("Tab")) && m_world.key(QStringLiteral("ctrl+a")));
        QVERIFY(m_world.typeText(QFileInfo(exported).fileName()));
        QVERIFY(m_world.key(QStringLiteral("Tab")) && m_world.key(QStringLiteral("Tab")) &&
                m_world.key(QStringLiteral("space")));
        QVERIFY2(test::waitUntil([&] { return QFileInfo::exists(exported); }, test::kProgramLimitMs),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.waitToShow(QStringLiteral("Export Success")));
        const QStringList files = profileFiles();
        QVERIFY(std::any_of(files.begin(), files.end(), [&](const QString& name) {
            return test::readFile(AppPath::instance().profilesPath() + u'/' + name) ==
                   test::readFile(exported);
        }));
    }
};

QTEST_GUILESS_MAIN(TestProfilesEndToEnd)
#include "tst_profiles_end_to_end.moc"
