// Support tickets in the built program, by accessible names, against the stand-in panel in its stock
// form: a reply to the demo ticket the support answered, a second reply in a row refused with the text
// kept, the ticket closed (it moves to the Closed tab), then a new ticket and a second one refused while
// the first is open, the dialog keeping what was typed. The program runs on a session bus of its own
// without a keyring.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/stored_home.h"
#include "support/temp_home.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kTicketsProfileId = 4747;
constexpr int kTicketsLimitMs = 30000;
const QString kDemoSubject = QStringLiteral("Slow connection in the evening");

} // namespace

class TestTicketsEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::SessionBus m_bus;
    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, kTicketsLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    void type(const QString& name, const QString& text) const {
        m_window.act(QStringLiteral("type ") + name + u'\t' + text);
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        return environment;
    }
    qint64 posts(const char* path) { return m_panel.journal().count("POST", QString::fromLatin1(path)); }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        Config config;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kTicketsProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
        Preferences(AppPath::instance().sharedPreferencesPath())
            .setAirportAuthData(m_panel.signIn(QStringLiteral("demo@example.com")));
    }

    void replyCloseAndOpenTickets() {
        std::optional<test::ProgramLaunch> program;
        program.emplace(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Settings"));
        press(QStringLiteral("Button:Support tickets"));
        QVERIFY2(waitToShow(QStringLiteral("ListItem: ") + kDemoSubject), qPrintable(m_window.tree()));
        QVERIFY(m_window.shows(QStringLiteral("PageTab: Replied [selected]")));

        // A reply to the support's answer goes through and empties the input.
        press(QStringLiteral("ListItem:") + kDemoSubject);
        QVERIFY2(waitToShow(QStringLiteral("Button: Close ticket\n")), qPrintable(m_window.tree()));
        type(QStringLiteral("EditableText:Reply to support…"), QStringLiteral("Still slow tonight"));
        press(QStringLiteral("Button:Send"));
        QVERIFY2(waitToShow(QStringLiteral("AlertMessage: Reply sent")), qPrintable(m_window.tree()));
        QVERIFY(test::waitUntil([&] { return m_window.shows(QStringLiteral("Me: Still slow tonight")); },
                                kTicketsLimitMs));
        QCOMPARE(posts("/user/ticket/reply"), 1);

        // A second reply in a row is refused in the panel's words; what was typed stays.
        type(QStringLiteral("EditableText:Reply to support…"), QStringLiteral("Any news?"));
        press(QStringLiteral("Button:Send"));
        QVERIFY2(waitToShow(QStringLiteral("AlertMessage: Please wait for the technical enginneer to reply")),
                 qPrintable(m_window.tree()));
        QVERIFY(waitToShow(QStringLiteral("EditableText: Reply to support… = Any news?")));
        QCOMPARE(posts("/user/ticket/reply"), 2);

        // Closed at once: back to the list, the ticket under Closed. The status message lies over the
        // header until it goes.
        QVERIFY(test::waitUntil([&] { return !m_window.shows(QStringLiteral("AlertMessage: ")); },
                                kTicketsLimitMs));
        press(QStringLiteral("Button:Close ticket"));
        QVERIFY2(waitToShow(QStringLiteral("PageTab: Closed\n")), qPrintable(m_window.tree()));
        QCOMPARE(posts("/user/ticket/close"), 1);
        press(QStringLiteral("PageTab:Closed"));
        QVERIFY2(waitToShow(QStringLiteral("PageTab: Closed [selected]")), qPrintable(m_window.tree()));
        QVERIFY(waitToShow(QStringLiteral("ListItem: ") + kDemoSubject));

        // A new ticket, now that none is open.
        press(QStringLiteral("Button:New ticket"));
        QVERIFY2(waitToShow(QStringLiteral("Dialog: New ticket")), qPrintable(m_window.tree()));
        type(QStringLiteral("EditableText:Subject"), QStringLiteral("Cannot reach the Tokyo node"));
        type(QStringLiteral("EditableText:Description"), QStringLiteral("It times out since this morning."));
        press(QStringLiteral("Button:Submit ticket"));
        QVERIFY(test::waitUntil([&] { return posts("/user/ticket/save") == 1; }, kTicketsLimitMs));
        QVERIFY2(test::waitUntil([&] { return !m_window.shows(QStringLiteral("Dialog: New ticket")); },
                                 kTicketsLimitMs),
                 qPrintable(m_window.tree()));
        QCOMPARE(m_panel.store().tickets.last().subject, QStringLiteral("Cannot reach the Tokyo node"));

        // A second one is refused while the first is open; the dialog keeps what was typed.
        press(QStringLiteral("Button:New ticket"));
        QVERIFY2(waitToShow(QStringLiteral("Dialog: New ticket")), qPrintable(m_window.tree()));
        type(QStringLiteral("EditableText:Subject"), QStringLiteral("Another one"));
        type(QStringLiteral("EditableText:Description"), QStringLiteral("More trouble."));
        press(QStringLiteral("Button:Submit ticket"));
        QVERIFY2(waitToShow(QStringLiteral("AlertMessage: There are other unresolved tickets")),
                 qPrintable(m_window.tree()));
        QVERIFY(m_window.shows(QStringLiteral("Dialog: New ticket")));
        QVERIFY(m_window.shows(QStringLiteral("EditableText: Subject = Another one")));
        QCOMPARE(posts("/user/ticket/save"), 2);
    }
};

QTEST_GUILESS_MAIN(TestTicketsEndToEnd)
#include "tst_tickets_end_to_end.moc"
