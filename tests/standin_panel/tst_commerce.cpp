#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"

#include <QTest>

using namespace nelmo;
using test::q;

// Plans, orders, payment, tickets and invitations of the demo account, as a stock panel answers them.
class TestCommerce : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answer_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("pointer");
        QTest::addColumn<QString>("value");
        const QByteArray none;
        QTest::newRow("plans: the free one costs 0") << QByteArray("GET") << "/user/plan/fetch" << none << 200
                                                     << QByteArray("/data/2/month_price") << "0";
        QTest::newRow("plans: a period not offered is null")
            << QByteArray("GET") << "/user/plan/fetch" << none << 200 << QByteArray("/data/0/half_year_price")
            << "null";
        QTest::newRow("account balance")
            << QByteArray("GET") << "/user/info" << none << 200 << QByteArray("/data/balance") << "1500";
        QTest::newRow("payment methods")
            << QByteArray("GET") << "/user/order/getPaymentMethod" << none << 200 << QByteArray("/data/1")
            << "{\"id\":2,\"name\":\"Bank transfer\",\"payment\":\"BankTransfer\"}";
        QTest::newRow("orders in the order made")
            << QByteArray("GET") << "/user/order/fetch" << none << 200 << QByteArray("/data/0/status") << "3";
        QTest::newRow("order with its plan")
            << QByteArray("GET") << "/user/order/detail?trade_no=2024010112000002" << none << 200
            << QByteArray("/data/plan/transfer_enable") << "100";
        QTest::newRow("unknown order") << QByteArray("GET") << "/user/order/detail?trade_no=1" << none << 500
                                       << QByteArray("/message") << "Order does not exist";
        QTest::newRow("new order beside a pending one")
            << QByteArray("POST") << "/user/order/save" << q("{'plan_id': 1, 'period': 'month_price'}") << 500
            << QByteArray("/message")
            << "You have an unpaid or pending order, please try again later or cancel it";
        QTest::newRow("order of an unknown period")
            << QByteArray("POST") << "/user/order/save" << q("{'plan_id': 1, 'period': 'weekly'}") << 422
            << QByteArray("/errors/period/0") << "The selected period is invalid.";
        QTest::newRow("checkout: payment page")
            << QByteArray("POST") << "/user/order/checkout"
            << q("{'trade_no': '2024010112000002', 'method': 1}") << 200 << QByteArray("/data/type") << "1";
        QTest::newRow("checkout: text to show")
            << QByteArray("POST") << "/user/order/checkout"
            << q("{'trade_no': '2024010112000002', 'method': 2}") << 200 << QByteArray("/data/data")
            << "Transfer the amount due quoting the reference 2024010112000002.";
        QTest::newRow("checkout: unknown method")
            << QByteArray("POST") << "/user/order/checkout"
            << q("{'trade_no': '2024010112000002', 'method': 9}") << 500 << QByteArray("/message")
            << "Payment method is not available";
        QTest::newRow("checkout: order already paid")
            << QByteArray("POST") << "/user/order/checkout"
            << q("{'trade_no': '2024010112000001', 'method': 0}") << 500 << QByteArray("/message")
            << "Order does not exist or has been paid";
        QTest::newRow("cancel a completed order")
            << QByteArray("POST") << "/user/order/cancel" << q("{'trade_no': '2024010112000001'}") << 500
            << QByteArray("/message") << "You can only cancel pending orders";
        QTest::newRow("tickets without their messages")
            << QByteArray("GET") << "/user/ticket/fetch" << none << 200 << QByteArray("/data/0/message")
            << "(missing)";
        QTest::newRow("ticket messages: the support's")
            << QByteArray("GET") << "/user/ticket/fetch?id=1" << none << 200
            << QByteArray("/data/message/1/is_me") << "false";
        QTest::newRow("another ticket beside an open one")
            << QByteArray("POST") << "/user/ticket/save"
            << q("{'subject': 'Hi', 'level': 0, 'message': 'Hello'}") << 500 << QByteArray("/message")
            << "There are other unresolved tickets";
        QTest::newRow("ticket of an unknown level")
            << QByteArray("POST") << "/user/ticket/save"
            << q("{'subject': 'Hi', 'level': 5, 'message': 'Hello'}") << 422 << QByteArray("/message")
            << "The selected level is invalid.";
        QTest::newRow("reply without a message")
            << QByteArray("POST") << "/user/ticket/reply" << q("{'id': 1}") << 422
            << QByteArray("/errors/message/0") << "The message field is required.";
        QTest::newRow("invite code") << QByteArray("GET") << "/user/invite/fetch" << none << 200
                                     << QByteArray("/data/codes/0/code") << "NELMODEMO";
        QTest::newRow("invite records") << QByteArray("GET") << "/user/invite/details?current=1&pageSize=50"
                                        << none << 200 << QByteArray("/data/1/get_amount") << "300";
    }
    void answer() {
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, pointer);
        QFETCH(QString, value);
        test::StandinPanelFixture panel;
        const auto answer = test::panelCall(method, panel.url(target), body,
                                            panel.signIn(QStringLiteral("demo@example.com")));
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.textAt(pointer.toStdString()), value);
    }

    void inviteFiguresMayComeAsAList() {
        test::StandinPanelFixture panel;
        panel.store().invites[0].statAsList = true;
        const auto answer = test::panelCall("GET", panel.url("/user/invite/fetch"), {},
                                            panel.signIn(QStringLiteral("demo@example.com")));
        QCOMPARE(answer.textAt("/data/stat"), QStringLiteral("[3,900,300,10,300]"));
    }

    // A cancelled order makes room for a new one, which the balance pays and whose plan the account gets.
    void orderPaidFromTheBalance() {
        test::StandinPanelFixture panel;
        const QString token = panel.signIn(QStringLiteral("demo@example.com"));
        QCOMPARE(test::panelCall("POST", panel.url("/user/order/cancel"),
                                 q("{'trade_no': '2024010112000002'}"), token)
                     .body,
                 q("{'data':true}"));
        const auto saved = test::panelCall("POST", panel.url("/user/order/save"),
                                           q("{'plan_id': 2, 'period': 'half_year_price'}"), token);
        QCOMPARE(saved.status, 200);
        const QString tradeNo = saved.textAt("/data");
        const auto paid =
            test::panelCall("POST", panel.url("/user/order/checkout"),
                            "{\"trade_no\": \"" + tradeNo.toUtf8() + "\", \"method\": 0}", token);
        QCOMPARE(paid.body, q("{'data':true}"));
        const auto detail =
            test::panelCall("GET", panel.url("/user/order/detail?trade_no=" + tradeNo), {}, token);
        QCOMPARE(detail.textAt("/data/status"), QStringLiteral("3"));
        QCOMPARE(detail.textAt("/data/total_amount"), QStringLiteral("16000"));
        const auto* account = panel.store().findAccountByEmail(QStringLiteral("demo@example.com"));
        QCOMPARE(account->planId, std::optional<qint64>(2));
        QCOMPARE(account->transferEnable, qint64(100) << 30);
    }

    // The address a checkout hands out is a page of the panel that pays the order when opened.
    void orderPaidOnThePaymentPage() {
        test::StandinPanelFixture panel;
        const auto checkout = test::panelCall("POST", panel.url("/user/order/checkout"),
                                              q("{'trade_no': '2024010112000002', 'method': 1}"),
                                              panel.signIn(QStringLiteral("demo@example.com")));
        const QString page = checkout.textAt("/data/data");
        QCOMPARE(page, panel.origin() + "/pay?trade_no=2024010112000002");
        QCOMPARE(test::httpCall("GET", QUrl(page)).status, 200);
        QCOMPARE(panel.store().orders[1].status, int(standin_panel::kOrderCompleted));
        QCOMPARE(test::httpCall("GET", QUrl(page)).status, 404);
    }

    void closedTicketRefusesReplies() {
        test::StandinPanelFixture panel;
        const QString token = panel.signIn(QStringLiteral("demo@example.com"));
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/reply"),
                                 q("{'id': 1, 'message': 'Still slow'}"), token)
                     .body,
                 q("{'data':true}"));
        QCOMPARE(panel.store().tickets[0].messages.size(), 3);
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/close"), q("{'id': 1}"), token).body,
                 q("{'data':true}"));
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/reply"), q("{'id': 1, 'message': 'Hello?'}"),
                                 token)
                     .body,
                 q("{'status':'fail','message':'Ticket is closed'}"));
        // With no open ticket left, a new one can be opened.
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/save"),
                                 q("{'subject': 'Billing', 'level': 2, 'message': 'Invoice please'}"), token)
                     .status,
                 200);
        QCOMPARE(panel.store().tickets.size(), 2);
    }

private:
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestCommerce)
#include "tst_commerce.moc"
