// A checkout against the stand-in panel answering as a stock panel does, one row per type of its
// answer: what the user is asked to do next, whether the address went to the desktop (the opener
// replaced for the test), and the order the panel keeps. A QR code's payload, a weixin:// one above all,
// is shown and never handed to the desktop.

#include "airport/v2board_client.h"
#include "airport/web_link.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

const QString kPendingOrder = QStringLiteral("2024010112000002");

// The switch has no default, so a compiler can warn when a step is added; the return behind it
// covers values outside the enumeration.
QString stepName(CheckoutOutcome::Step step) {
    switch (step) {
    case CheckoutOutcome::Step::paid:
        return QStringLiteral("paid");
    case CheckoutOutcome::Step::openPage:
        return QStringLiteral("open page");
    case CheckoutOutcome::Step::showPayload:
        return QStringLiteral("show payload");
    }
    return {};
}

} // namespace

class TestCheckout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // The panel's address is known only while the test runs, so rows write <origin> and the test
    // fills it in. An empty handedToDesktop means that nothing may be opened.
    void typeOfTheAnswer_data() {
        QTest::addColumn<qint64>("method");
        QTest::addColumn<qint64>("amountDue");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("handedToDesktop");
        QTest::addColumn<int>("orderStatus");
        const int pending = standin_panel::kOrderPending;
        const int completed = standin_panel::kOrderCompleted;
        QTest::newRow("-1: nothing left to pay") << qint64(0) << qint64(0) << "paid: "
                                                 << "" << completed;
        // Method 3 yields a weixin payload when 30000 is due; with 0 due the order is completed
        // and the method does not matter.
        QTest::newRow("-1: whatever the method") << qint64(3) << qint64(0) << "paid: "
                                                 << "" << completed;
        QTest::newRow("0: weixin payload")
            << qint64(3) << qint64(30000) << "show payload: weixin://wxpay/bizpayurl?pr=2024010112000002"
            << "" << pending;
        // Even an https address stays a payload to show when the answer has type 0; the type
        // decides, not the scheme.
        QTest::newRow("0: web payload")
            << qint64(4) << qint64(30000) << "show payload: https://qr.example.com/pay/2024010112000002"
            << "" << pending;
        QTest::newRow("1: payment page")
            << qint64(1) << qint64(30000) << "open page: <origin>/pay?trade_no=2024010112000002"
            << "<origin>/pay?trade_no=2024010112000002" << pending;
        // The card form ends in an error telling the user where to pay, and the order stays
        // pending so that this is still possible.
        QTest::newRow("2: card form")
            << qint64(2) << qint64(30000)
            << "fails: This payment method works only on the panel's website: please pay this order there."
            << "" << pending;
        QTest::newRow("no method while an amount is due")
            << qint64(0) << qint64(30000) << "fails: Payment method is not available"
            << "" << pending;
    }
    void typeOfTheAnswer() {
        QFETCH(qint64, method);
        QFETCH(qint64, amountDue);
        QFETCH(QString, outcome);
        QFETCH(QString, handedToDesktop);
        QFETCH(int, orderStatus);
        // Each row gets its own panel, because a checkout can complete the order and would spoil
        // it for the next row.
        test::StandinPanelFixture panel;
        // The amount is written directly into the panel's store before the checkout, which is how
        // a row reaches the case with nothing due.
        panel.store().findOrder(1, kPendingOrder)->totalAmount = amountDue;
        test::PanelClientWorld world({panel.base()});
        QStringList opened;
        // Records addresses and reports success without opening anything. The list is declared
        // first because the opener holds a reference to it.
        const ScopedWebLinkOpener opener([&](const QUrl& url) {
            opened.append(url.toString());
            return true;
        });
        V2boardClient client(world.api);

        QString got;
        try {
            const CheckoutOutcome result = test::await(client.checkoutOrder(
                panel.signIn(QStringLiteral("demo@example.com")), method, kPendingOrder));
            got = stepName(result.step) + QStringLiteral(": ") + result.payload;
            // Called for whatever step came back, so the rows that show a payload prove that it
            // opens nothing for them.
            openCheckoutPage(result);
        } catch (...) {
            // Replaces anything already in the string, so an error from either call above ends up
            // as the outcome.
            got = QStringLiteral("fails: ") + describeErrorForUser(std::current_exception());
        }

        QCOMPARE(got, QString(outcome).replace(QStringLiteral("<origin>"), panel.origin()));
        QCOMPARE(opened.join(u' '),
                 QString(handedToDesktop).replace(QStringLiteral("<origin>"), panel.origin()));
        QCOMPARE(panel.store().findOrder(1, kPendingOrder)->status, orderStatus);
        // Checked for the failing rows too: the panel was asked in every case, with the order
        // number and the method as the whole body.
        QCOMPARE(panel.journal().last(QStringLiteral("/user/order/checkout"))->jsonBody(),
                 json::value(json::object{{"trade_no", toJsonString(kPendingOrder)}, {"method", method}}));
    }

    // The balance pays what it can when the order is saved and comes back when it is cancelled; the
    // method's fee joins the order at checkout.
    void balanceAndFee() {
        test::StandinPanelFixture panel;
        test::PanelClientWorld world({panel.base()});
        V2boardClient client(world.api);
        const QString token = panel.signIn(QStringLiteral("demo@example.com"));
        // Points into the panel's store, so later reads of the balance see what the panel has
        // changed since.
        const standin_panel::Account* account =
            panel.store().findAccountByEmail(QStringLiteral("demo@example.com"));
        test::await(client.cancelOrder(token, kPendingOrder));

        const QString tradeNo = test::await(client.createOrder(token, QStringLiteral("year_price"), 1));
        const V2OrderItem saved = test::await(client.getOrderDetail(token, tradeNo));
        // The price of 15000 is split: the balance covers 1500 and is emptied, and 13500 remains
        // to be paid.
        QCOMPARE(saved.balanceAmount, qint64(1500));
        QCOMPARE(saved.totalAmount, qint64(13500));
        QCOMPARE(account->balance, qint64(0));

        test::await(client.checkoutOrder(token, 1, tradeNo));
        // The fee is set by the checkout with method 1 and kept in a field of its own.
        QCOMPARE(panel.store().findOrder(1, tradeNo)->handlingAmount, std::optional<qint64>(435));

        // Method 1 leads to a payment page and completes nothing, so the order can still be
        // cancelled. Just the 1500 taken from the balance comes back, without the fee.
        test::await(client.cancelOrder(token, tradeNo));
        QCOMPARE(account->balance, qint64(1500));
    }
};

QTEST_GUILESS_MAIN(TestCheckout)
#include "tst_checkout.moc"
