// Buying a plan in the built program, by accessible names, against the stand-in panel answering as a
// stock panel (in this process): Plans, Subscribe Now, the free-plan hint, the balance pay sheet, the
// traffic-reset notice and the checkout; the stub browser of whole-program runs pays a payment page.

#include "support/built_programs.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kProfileId = 4646;
constexpr qint64 kDemoUser = 1;
const QString kPremium = QStringLiteral("2");

} // namespace

class TestPlansEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{{.panel = test::demoPanelDataWithoutUpdate(), .sessionBus = true}};
    qsizetype m_demoOrders = 0;

    standin_panel::Account& demo() { return *m_world.panel().store().findAccount(kDemoUser); }
    int saves() { return m_world.panel().journal().count("POST", QStringLiteral("/user/order/save")); }
    // The order made last, once there is one.
    const standin_panel::Order* madeOrder() {
        const auto& orders = m_world.panel().store().orders;
        return orders.size() > m_demoOrders ? &orders.last() : nullptr;
    }

    // The pay sheet of the first grid plan (Premium, put first), reached through the free-plan hint.
    void openPaySheet() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Plans"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Subscribe Now\n")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Subscribe Now"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Continue with balance\n")),
                 qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Continue with balance"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Dialog: Order details")), qPrintable(m_world.tree()));
    }
    void payAndConfirm(const QString& payButton) {
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: ") + payButton), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:") + payButton);
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Continue to pay\n")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Button:Continue to pay"));
    }
    // The sheet closed and the plans came back.
    void sheetClosedAndPlansReloaded(int plansLoadsBefore) {
        QVERIFY2(m_world.waitToHide(QStringLiteral("Dialog: Order details")), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil(
            [&] {
                return m_world.panel().journal().count("GET", QStringLiteral("/user/plan/fetch")) >
                       plansLoadsBefore;
            },
            test::kProgramLimitMs));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Subscribe Now\n")), qPrintable(m_world.tree()));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }
    void init() {
        m_world.freshStart();
        QVERIFY(m_world.storeProfile(kProfileId, test::ProgramWorld::quietConfig()));
        m_world.panel().store() = standin_panel::PanelStore(test::demoPanelDataWithoutUpdate());
        // The demo's pending order would block a new one; Premium comes first in the grid.
        m_world.panel().store().cancelOrder(
            *m_world.panel().store().findOrder(kDemoUser, QStringLiteral("2024010112000002")));
        std::swap(m_world.panel().store().plans[0], m_world.panel().store().plans[1]);
        demo().balance = 0;
        m_demoOrders = m_world.panel().store().orders.size();
        m_world.panel().journal().clear();
        m_world.panel().faults().clearAll();
        m_world.storeSessionOf();
    }

    // The payment page goes to the browser, which pays it; the sheet closes, the plans reload and the
    // account's figures give the new plan's traffic.
    void aPaymentPagePaysThePlan() {
        openPaySheet();
        m_world.press(QStringLiteral("Card payment"));
        const int loads = m_world.panel().journal().count("GET", QStringLiteral("/user/plan/fetch"));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY(test::waitUntil(
            [&] { return madeOrder() && madeOrder()->status == standin_panel::kOrderCompleted; },
            test::kProgramLimitMs));
        QCOMPARE(m_world.openedLinks(),
                 QStringList{m_world.panel().origin() + "/pay?trade_no=" + madeOrder()->tradeNo});
        sheetClosedAndPlansReloaded(loads);
        QCOMPARE(demo().planId, std::optional<qint64>(kPremium.toLongLong()));
        m_world.press(QStringLiteral("Me"));
        m_world.press(QStringLiteral("Button:Refresh Usage"));
        QVERIFY2(m_world.waitToShow(QStringLiteral(": 99 GB\n")), qPrintable(m_world.tree()));
    }

    // Enough balance: nothing to pick, one confirmation, and the toast.
    void theBalancePaysItAll() {
        demo().balance = 100000;
        openPaySheet();
        payAndConfirm(QStringLiteral("Confirm payment"));
        QVERIFY2(m_world.waitToShow(QString::fromUtf8("Payment successful — plan activated")),
                 qPrintable(m_world.tree()));
        QVERIFY(madeOrder() && madeOrder()->status == standin_panel::kOrderCompleted);
        QVERIFY(!m_world.openedLinks().join(u' ').contains(madeOrder()->tradeNo));
    }

    // A QR method shows its code and the payload; nothing goes to the browser.
    void aQrMethodShowsTheCode() {
        openPaySheet();
        m_world.press(QStringLiteral("Alipay"));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Graphic: QR code\n")), qPrintable(m_world.tree()));
        QVERIFY(m_world.shows(QStringLiteral("https://qr.example.com/pay/") + madeOrder()->tradeNo));
        m_world.press(QStringLiteral("Button:Confirm"));
        QVERIFY2(m_world.waitToHide(QStringLiteral("Dialog: Order details")), qPrintable(m_world.tree()));
        QVERIFY(!m_world.openedLinks().join(u' ').contains(madeOrder()->tradeNo));
        QCOMPARE(madeOrder()->status, standin_panel::kOrderPending);
    }

    // The checkout's answer is lost; paying again checks the same order out: one order in all.
    void aRetryAfterALostAnswerOrdersOnce() {
        standin_panel::Fault lost;
        lost.delivery = standin_panel::Delivery::close;
        m_world.panel().faults().queue(QStringLiteral("/user/order/checkout"), lost);
        openPaySheet();
        m_world.press(QStringLiteral("Card payment"));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("AlertMessage: ")), qPrintable(m_world.tree()));
        payAndConfirm(QStringLiteral("Pay Now"));
        QVERIFY(test::waitUntil(
            [&] { return madeOrder() && madeOrder()->status == standin_panel::kOrderCompleted; },
            test::kProgramLimitMs));
        QCOMPARE(saves(), 1);
        QCOMPARE(m_world.panel().journal().count("POST", QStringLiteral("/user/order/checkout")), 2);
    }
};

QTEST_GUILESS_MAIN(TestPlansEndToEnd)
#include "tst_plans_end_to_end.moc"
