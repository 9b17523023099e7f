// The order history and the invite page in the built program, on a private X display so that the
// clipboard can be read back: signed in to the stand-in panel (in this process, in its stock form), the
// user pays the pending order from the account page's "Order history" through a payment page (which the
// stub browser of whole-program runs pays); in another run cancels it and gets the balance it took back,
// then generates an invite code on "My Invites" for an account without one and copies it. Presses go
// through the window's accessible names, what it shows is read from its accessible tree.

#include "support/built_programs.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kOrdersProfileId = 5252;
const QString kDemo = QStringLiteral("demo@example.com");
const QString kPending = QStringLiteral("2024010112000002");
constexpr qint64 kBalanceTaken = 500;

} // namespace

class TestOrdersAndInvitesEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{{.panel = standin_panel::demoPanelData(),
                                .sessionBus = true,
                                .screen = test::ProgramScreen::display}};

    standin_panel::Account& demo() { return *m_world.panel().store().findAccountByEmail(kDemo); }
    QString clipboard() const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_world.display().name()));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xclip"),
                   {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    standin_panel::Order& pending() { return *m_world.panel().store().findOrder(demo().id, kPending); }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        if (m_world.display().name().isEmpty()) {
            QSKIP("no X server for the clipboard");
        }
    }
    void init() {
        m_world.panel().store() = standin_panel::PanelStore(standin_panel::demoPanelData());
        // The pending order took some of the balance when it was placed; the account has no invite code.
        pending().balanceAmount = kBalanceTaken;
        m_world.panel().store().invitesOf(demo().id).codes.clear();
        m_world.freshStart();
        QVERIFY(m_world.storeProfile(kOrdersProfileId, test::ProgramWorld::quietConfig()));
        m_world.storeSessionOf(kDemo);
    }

    // Pay opens the resume-payment dialog; its payment page goes to the browser and the dialog closes,
    // handing the payment on, and the list reloads. The browser pays the page in its own time (a user
    // would take longer still): once it has, the user's refresh shows the order completed.
    void payThePendingOrderThroughAPaymentPage() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect")), qPrintable(m_world.tree()));

        m_world.press(QStringLiteral("Button:Me"));
        m_world.press(QStringLiteral("Button:Order history"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Pending payment")), qPrintable(m_world.tree()));
        const qsizetype loads = m_world.panel().journal().count("GET", QStringLiteral("/user/order/fetch"));
        m_world.press(QStringLiteral("Button:Pay"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Dialog: Complete payment")), qPrintable(m_world.tree()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Card payment")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Card payment"));
        m_world.press(QStringLiteral("Button:Pay Now"));
        QVERIFY2(m_world.waitToHide(QStringLiteral("Dialog: Complete payment")), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil(
            [&] {
                return m_world.panel().journal().count("GET", QStringLiteral("/user/order/fetch")) > loads;
            },
            test::kProgramLimitMs));
        QVERIFY(test::waitUntil([&] { return pending().status == standin_panel::kOrderCompleted; },
                                test::kProgramLimitMs));
        QCOMPARE(m_world.openedLinks(), QStringList{m_world.panel().origin() + "/pay?trade_no=" + kPending});

        m_world.press(QStringLiteral("Button:Refresh"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Completed, ") + kPending), qPrintable(m_world.tree()));
        QVERIFY(!m_world.shows(QStringLiteral("Pending payment")));
    }

    void cancelThePendingOrderThenGenerateAndCopyAnInviteCode() {
        const qint64 balanceBefore = demo().balance;
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect")), qPrintable(m_world.tree()));

        m_world.press(QStringLiteral("Button:Me"));
        m_world.press(QStringLiteral("Button:Order history"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Pending payment")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Cancel order"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Cancel this order?")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Confirm"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Order cancelled")), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil([&] { return demo().balance == balanceBefore + kBalanceTaken; },
                                test::kProgramLimitMs));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Cancelled")), qPrintable(m_world.tree()));

        m_world.press(QStringLiteral("Button:My Invites"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("You don't have an invite code yet")),
                 qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Generate invite code"));
        QVERIFY(test::waitUntil([&] { return !m_world.panel().store().invitesOf(demo().id).codes.isEmpty(); },
                                test::kProgramLimitMs));
        const QString code = m_world.panel().store().invitesOf(demo().id).codes.first().code;
        QVERIFY2(m_world.waitToShow(code), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Copy invite code"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Copied to clipboard")), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil([&] { return clipboard() == code; }, test::kProgramLimitMs));
    }
};

QTEST_GUILESS_MAIN(TestOrdersAndInvitesEndToEnd)
#include "tst_orders_and_invites_end_to_end.moc"
