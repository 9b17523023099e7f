// Buying a plan in the built program, by accessible names, against the stand-in panel answering as a
// stock panel (in this process): Plans, Subscribe Now, the free-plan hint, the balance pay sheet, the
// traffic-reset notice and the checkout; the stub browser of whole-program runs pays a payment page.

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

constexpr qint64 kProfileId = 4646;
constexpr qint64 kDemoUser = 1;
const QString kPremium = QStringLiteral("2");

} // namespace

class TestPlansEndToEnd : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::SessionBus m_bus;
    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};
    std::optional<test::ProgramLaunch> m_program;
    qsizetype m_demoOrders = 0;

    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, test::kProgramLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    standin_panel::Account& demo() { return *m_panel.store().findAccount(kDemoUser); }
    int saves() { return m_panel.journal().count("POST", QStringLiteral("/user/order/save")); }
    // The order made last, once there is one.
    const standin_panel::Order* madeOrder() {
        const auto& orders = m_panel.store().orders;
        return orders.size() > m_demoOrders ? &orders.last() : nullptr;
    }

    // The pay sheet of the first grid plan (Premium, put first), reached through the free-plan hint.
    void openPaySheet() {
        m_program.emplace([this] {
            QProcessEnvironment environment =
                m_window.environment(m_home.filePath(QStringLiteral("record.jsonl")));
            environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
            return environment;
        }());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Plans"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Subscribe Now\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Subscribe Now"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Continue with balance\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Continue with balance"));
        QVERIFY2(waitToShow(QStringLiteral("Dialog: Order details")), qPrintable(m_window.tree()));
    }
    void payAndConfirm(const QString& payButton) {
        QVERIFY2(waitToShow(QStringLiteral("Button: ") + payButton), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:") + payButton);
        QVERIFY2(waitToShow(QStringLiteral("Button: Continue to pay\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Button:Continue to pay"));
    }
    // The sheet closed and the plans came back.
    void sheetClosedAndPlansReloaded(int plansLoadsBefore) {
        QVERIFY2(test::waitUntil([&] { return !m_window.shows(QStringLiteral("Dialog: Order details")); },
                                 test::kProgramLimitMs),
                 qPrintable(m_window.tree()));
        QVERIFY(test::waitUntil(
            [&] {
                return m_panel.journal().count("GET", QStringLiteral("/user/plan/fetch")) > plansLoadsBefore;
            },
            test::kProgramLimitMs));
        QVERIFY2(waitToShow(QStringLiteral("Button: Subscribe Now\n")), qPrintable(m_window.tree()));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }
    void init() {
        test::emptyFolder(AppPath::instance().homeDirPath());
        m_window.clear();
        QFile::remove(m_window.openedLinksPath());
        Config config;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
        m_panel.store() = standin_panel::PanelStore(test::demoPanelDataWithoutUpdate());
        // The demo's pending order would block a new one; Premium comes first in the grid.
        m_panel.store().cancelOrder(
            *m_panel.store().findOrder(kDemoUser, QStringLiteral("2024010112000002")));
        std::swap(m_panel.store().plans[0], m_panel.store().plans[1]);
        demo().balance = 0;
        m_demoOrders = m_panel.store().orders.size();
        m_panel.journal().clear();
        m_panel.faults().clearAll();
        Preferences(AppPath::instance().sharedPreferencesPath())
            .setAirportAuthData(m_panel.signIn(QStringLiteral("demo@example.com")));
    }
    void cleanup() { m_program.reset(); }

    // The payment page goes to the browser, which pays it; the sheet closes, the plans reload and the
    // account's figures give the new plan's traffic.
    void aPaymentPagePaysThePlan() {
        openPaySheet();
        press(QStringLiteral("Card payment"));
        const int loads = m_panel.journal().count("GET", QStringLiteral("/user/plan/fetch"));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY(test::waitUntil(
            [&] { return madeOrder() && madeOrder()->status == standin_panel::kOrderCompleted; },
            test::kProgramLimitMs));
        QCOMPARE(m_window.openedLinks(),
                 QStringList{m_panel.origin() + "/pay?trade_no=" + madeOrder()->tradeNo});
        sheetClosedAndPlansReloaded(loads);
        QCOMPARE(demo().planId, std::optional<qint64>(kPremium.toLongLong()));
        press(QStringLiteral("Me"));
        press(QStringLiteral("Button:Refresh Usage"));
        QVERIFY2(waitToShow(QStringLiteral(": 99 GB\n")), qPrintable(m_window.tree()));
    }

    // Enough balance: nothing to pick, one confirmation, and the toast.
    void theBalancePaysItAll() {
        demo().balance = 100000;
        openPaySheet();
        payAndConfirm(QStringLiteral("Confirm payment"));
        QVERIFY2(waitToShow(QString::fromUtf8("Payment successful — plan activated")),
                 qPrintable(m_window.tree()));
        QVERIFY(madeOrder() && madeOrder()->status == standin_panel::kOrderCompleted);
        QVERIFY(!m_window.openedLinks().join(u' ').contains(madeOrder()->tradeNo));
    }

    // A QR method shows its code and the payload; nothing goes to the browser.
    void aQrMethodShowsTheCode() {
        openPaySheet();
        press(QStringLiteral("Alipay"));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY2(waitToShow(QStringLiteral("Graphic: QR code\n")), qPrintable(m_window.tree()));
        QVERIFY(m_window.shows(QStringLiteral("https://qr.example.com/pay/") + madeOrder()->tradeNo));
        press(QStringLiteral("Button:Confirm"));
        QVERIFY2(test::waitUntil([&] { return !m_window.shows(QStringLiteral("Dialog: Order details")); },
                                 test::kProgramLimitMs),
                 qPrintable(m_window.tree()));
        QVERIFY(!m_window.openedLinks().join(u' ').contains(madeOrder()->tradeNo));
        QCOMPARE(madeOrder()->status, standin_panel::kOrderPending);
    }

    // The checkout's answer is lost; paying again checks the same order out: one order in all.
    void aRetryAfterALostAnswerOrdersOnce() {
        standin_panel::Fault lost;
        lost.delivery = standin_panel::Delivery::close;
        m_panel.faults().queue(QStringLiteral("/user/order/checkout"), lost);
        openPaySheet();
        press(QStringLiteral("Card payment"));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY2(waitToShow(QStringLiteral("AlertMessage: ")), qPrintable(m_window.tree()));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY(test::waitUntil(
            [&] { return madeOrder() && madeOrder()->status == standin_panel::kOrderCompleted; },
            test::kProgramLimitMs));
        QCOMPARE(saves(), 1);
        QCOMPARE(m_panel.journal().count("POST", QStringLiteral("/user/order/checkout")), 2);
    }
};

QTEST_GUILESS_MAIN(TestPlansEndToEnd)
#include "tst_plans_end_to_end.moc"
