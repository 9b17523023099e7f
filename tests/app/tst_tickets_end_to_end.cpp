// Support tickets in the built program, by accessible names, against the stand-in panel in its stock
// form: a reply to the demo ticket the support answered, a second reply in a row refused with the text
// kept, the ticket closed (it moves to the Closed tab), then a new ticket and a second one refused while
// the first is open, the dialog keeping what was typed. The program runs on a session bus of its own
// without a keyring.

#include "support/built_programs.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kTicketsProfileId = 4747;
const QString kDemoSubject = QStringLiteral("Slow connection in the evening");

} // namespace

class TestTicketsEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{{.panel = test::demoPanelDataWithoutUpdate(), .sessionBus = true}};

    qint64 posts(const char* path) {
        return m_world.panel().journal().count("POST", QString::fromLatin1(path));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY(m_world.storeProfile(kTicketsProfileId, test::ProgramWorld::quietConfig()));
        m_world.storeSessionOf();
    }

    void replyCloseAndOpenTickets() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Settings"));
        m_world.press(QStringLiteral("Button:Support tickets"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("ListItem: ") + kDemoSubject), qPrintable(m_world.tree()));
        QVERIFY(m_world.shows(QStringLiteral("PageTab: Replied [selected]")));

        // A reply to the support's answer goes through and empties the input.
        m_world.press(QStringLiteral("ListItem:") + kDemoSubject);
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Close ticket\n")), qPrintable(m_world.tree()));
        m_world.type(QStringLiteral("EditableText:Reply to support…"), QStringLiteral("Still slow tonight"));
        m_world.press(QStringLiteral("Button:Send"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("AlertMessage: Reply sent")), qPrintable(m_world.tree()));
        QVERIFY(m_world.waitToShow(QStringLiteral("Me: Still slow tonight")));
        QCOMPARE(posts("/user/ticket/reply"), 1);

        // A second reply in a row is refused in the panel's words; what was typed stays.
        m_world.type(QStringLiteral("EditableText:Reply to support…"), QStringLiteral("Any news?"));
        m_world.press(QStringLiteral("Button:Send"));
        QVERIFY2(m_world.waitToShow(
                     QStringLiteral("AlertMessage: Please wait for the technical enginneer to reply")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.waitToShow(QStringLiteral("EditableText: Reply to support… = Any news?")));
        QCOMPARE(posts("/user/ticket/reply"), 2);

        // Closed at once: back to the list, the ticket under Closed. The status message lies over the
        // header until it goes.
        QVERIFY(m_world.waitToHide(QStringLiteral("AlertMessage: ")));
        m_world.press(QStringLiteral("Button:Close ticket"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("PageTab: Closed\n")), qPrintable(m_world.tree()));
        QCOMPARE(posts("/user/ticket/close"), 1);
        m_world.press(QStringLiteral("PageTab:Closed"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("PageTab: Closed [selected]")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.waitToShow(QStringLiteral("ListItem: ") + kDemoSubject));

        // A new ticket, now that none is open.
        m_world.press(QStringLiteral("Button:New ticket"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Dialog: New ticket")), qPrintable(m_world.tree()));
        m_world.type(QStringLiteral("EditableText:Subject"), QStringLiteral("Cannot reach the Tokyo node"));
        m_world.type(QStringLiteral("EditableText:Description"),
                     QStringLiteral("It times out since this morning."));
        m_world.press(QStringLiteral("Button:Submit ticket"));
        QVERIFY(test::waitUntil([&] { return posts("/user/ticket/save") == 1; }, test::kProgramLimitMs));
        QVERIFY2(m_world.waitToHide(QStringLiteral("Dialog: New ticket")), qPrintable(m_world.tree()));
        QCOMPARE(m_world.panel().store().tickets.last().subject,
                 QStringLiteral("Cannot reach the Tokyo node"));

        // A second one is refused while the first is open; the dialog keeps what was typed.
        m_world.press(QStringLiteral("Button:New ticket"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Dialog: New ticket")), qPrintable(m_world.tree()));
        m_world.type(QStringLiteral("EditableText:Subject"), QStringLiteral("Another one"));
        m_world.type(QStringLiteral("EditableText:Description"), QStringLiteral("More trouble."));
        m_world.press(QStringLiteral("Button:Submit ticket"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("AlertMessage: There are other unresolved tickets")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.shows(QStringLiteral("Dialog: New ticket")));
        QVERIFY(m_world.shows(QStringLiteral("EditableText: Subject = Another one")));
        QCOMPARE(posts("/user/ticket/save"), 2);
    }
};

QTEST_GUILESS_MAIN(TestTicketsEndToEnd)
#include "tst_tickets_end_to_end.moc"
