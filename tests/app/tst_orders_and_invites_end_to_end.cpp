// The order history and the invite page in the built program, on a private X display so that the
// clipboard can be read back: signed in to the stand-in panel (in this process, in its stock form), the
// user pays the pending order from the account page's "Order history" through a payment page (which the
// stub browser of whole-program runs pays); in another run cancels it and gets the balance it took back,
// then generates an invite code on "My Invites" for an account without one and copies it. Presses go
// through the window's accessible names, what it shows is read from its accessible tree.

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
#include "support/xvfb_display.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kOrdersProfileId = 5252;
constexpr int kOrdersLimitMs = 30000;
const QString kDemo = QStringLiteral("demo@example.com");
const QString kPending = QStringLiteral("2024010112000002");
constexpr qint64 kBalanceTaken = 500;

} // namespace

class TestOrdersAndInvitesEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::XvfbDisplay m_display;
    test::StandinPanelFixture m_panel;
    test::SessionBus m_bus;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    standin_panel::Account& demo() { return *m_panel.store().findAccountByEmail(kDemo); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, kOrdersLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment =
            m_window.environment(m_home.filePath(QStringLiteral("record.jsonl")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display.name()));
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        return environment;
    }
    QString clipboard() const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display.name()));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xclip"),
                   {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    standin_panel::Order& pending() { return *m_panel.store().findOrder(demo().id, kPending); }

    void storeSignedInHome() {
        test::emptyFolder(AppPath::instance().homeDirPath());
        m_window.clear();
        QFile::remove(m_window.openedLinksPath());
        Config config;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kOrdersProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
        Preferences(AppPath::instance().sharedPreferencesPath()).setAirportAuthData(m_panel.signIn(kDemo));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        if (m_display.name().isEmpty()) {
            QSKIP("no X server for the clipboard");
        }
    }
    void init() {
        m_panel.store() = standin_panel::PanelStore(standin_panel::demoPanelData());
        // The pending order took some of the balance when it was placed; the account has no invite code.
        pending().balanceAmount = kBalanceTaken;
        m_panel.store().invitesOf(demo().id).codes.clear();
    }

    // Pay opens the resume-payment dialog; its payment page goes to the browser and the dialog closes,
    // handing the payment on, and the list reloads. The browser pays the page in its own time (a user
    // would take longer still): once it has, the user's refresh shows the order completed.
    void payThePendingOrderThroughAPaymentPage() {
        storeSignedInHome();
        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect")), qPrintable(m_window.tree()));

        press(QStringLiteral("Button:Me"));
        press(QStringLiteral("Button:Order history"));
        QVERIFY2(waitToShow(QStringLiteral("Pending payment")), qPrintable(m_window.tree()));
        const qsizetype loads = m_panel.journal().count("GET", QStringLiteral("/user/order/fetch"));
        press(QStringLiteral("Button:Pay"));
        QVERIFY2(waitToShow(QStringLiteral("Dialog: Complete payment")), qPrintable(m_window.tree()));
        QVERIFY2(waitToShow(QStringLiteral("Card payment")), qPrintable(m_window.tree()));
        press(QStringLiteral("Card payment"));
        press(QStringLiteral("Button:Pay Now"));
        QVERIFY2(test::waitUntil([&] { return !m_window.shows(QStringLiteral("Dialog: Complete payment")); },
                                 kOrdersLimitMs),
                 qPrintable(m_window.tree()));
        QVERIFY(test::waitUntil(
            [&] { return m_panel.journal().count("GET", QStringLiteral("/user/order/fetch")) > loads; },
            kOrdersLimitMs));
        QVERIFY(test::waitUntil([&] { return pending().status == standin_panel::kOrderCompleted; },
                                kOrdersLimitMs));
        QCOMPARE(m_window.openedLinks(), QStringList{m_panel.origin() + "/pay?trade_no=" + kPending});

        press(QStringLiteral("Button:Refresh"));
        QVERIFY2(waitToShow(QStringLiteral("Completed, ") + kPending), qPrintable(m_window.tree()));
        QVERIFY(!m_window.shows(QStringLiteral("Pending payment")));
    }

    void cancelThePendingOrderThenGenerateAndCopyAnInviteCode() {
        storeSignedInHome();
        const qint64 balanceBefore = demo().balance;
        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect")), qPrintable(m_window.tree()));

        press(QStringLiteral("Button:Me"));
        press(QStringLiteral("Button:Order history"));
        QVERIFY2(waitToShow(QStringLiteral("Pending payment")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Cancel order"));
        QVERIFY2(waitToShow(QStringLiteral("Cancel this order?")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Confirm"));
        QVERIFY2(waitToShow(QStringLiteral("Order cancelled")), qPrintable(m_window.tree()));
        QVERIFY(
            test::waitUntil([&] { return demo().balance == balanceBefore + kBalanceTaken; }, kOrdersLimitMs));
        QVERIFY2(waitToShow(QStringLiteral("Cancelled")), qPrintable(m_window.tree()));

        press(QStringLiteral("Button:My Invites"));
        QVERIFY2(waitToShow(QStringLiteral("You don't have an invite code yet")),
                 qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Generate invite code"));
        QVERIFY(test::waitUntil([&] { return !m_panel.store().invitesOf(demo().id).codes.isEmpty(); },
                                kOrdersLimitMs));
        const QString code = m_panel.store().invitesOf(demo().id).codes.first().code;
        QVERIFY2(waitToShow(code), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Copy invite code"));
        QVERIFY2(waitToShow(QStringLiteral("Copied to clipboard")), qPrintable(m_window.tree()));
        QVERIFY(test::waitUntil([&] { return clipboard() == code; }, kOrdersLimitMs));
    }
};

QTEST_GUILESS_MAIN(TestOrdersAndInvitesEndToEnd)
#include "tst_orders_and_invites_end_to_end.moc"
