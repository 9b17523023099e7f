#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"

#include <QDateTime>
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
        // A JSON pointer into the answer's body. An empty one stands for the whole body.
        QTest::addColumn<QByteArray>("pointer");
        // The text found there: a string without its quotes, null as "null", an object or a list
        // as compact JSON, and "(missing)" where the pointer leads nowhere.
        QTest::addColumn<QString>("value");
        const QByteArray none;
        QTest::newRow("plans: the free one costs 0") << QByteArray("GET") << "/user/plan/fetch" << none << 200
                                                     << QByteArray("/data/2/month_price") << "0";
        // Null and 0 differ: a price of 0 is an offer, as in the row above, while null means the
        // period cannot be bought.
        QTest::newRow("plans: a period not offered is null")
            << QByteArray("GET") << "/user/plan/fetch" << none << 200 << QByteArray("/data/0/half_year_price")
            << "null";
        QTest::newRow("plans: content in HTML")
            << QByteArray("GET") << "/user/plan/fetch" << none << 200 << QByteArray("/data/2/content")
            << "1 GB every month<br>One region";
        QTest::newRow("account balance")
            << QByteArray("GET") << "/user/info" << none << 200 << QByteArray("/data/balance") << "1500";
        // Missing is not the same as null: the key must be absent altogether.
        QTest::newRow("account without its id")
            << QByteArray("GET") << "/user/info" << none << 200 << QByteArray("/data/id") << "(missing)";
        QTest::newRow("payment methods")
            << QByteArray("GET") << "/user/order/getPaymentMethod" << none << 200 << QByteArray("/data/1")
            << "{\"id\":2,\"name\":\"Credit card\",\"payment\":\"StripeCredit\",\"icon\":null,"
               "\"handling_fee_fixed\":null,\"handling_fee_percent\":null}";
        // The two parts of the fee differ in type, a number of cents and a percentage as text.
        // orderPaidOnThePaymentPage works out the sum.
        QTest::newRow("a payment method's fee")
            << QByteArray("GET") << "/user/order/getPaymentMethod" << none << 200 << QByteArray("/data/0")
            << "{\"id\":1,\"name\":\"Card payment\",\"payment\":\"StripeCheckout\",\"icon\":null,"
               "\"handling_fee_fixed\":30,\"handling_fee_percent\":\"3.00\"}";
        QTest::newRow("order of a traffic reset")
            << QByteArray("GET") << "/user/order/detail?trade_no=2024010112000003" << none << 200
            << QByteArray("/data/period") << "reset_price";
        // Oldest first, unlike the invite records further down, which come newest first.
        QTest::newRow("orders in the order made")
            << QByteArray("GET") << "/user/order/fetch" << none << 200 << QByteArray("/data/0/status") << "3";
        // The order carries its plan as a nested object, so a client needs no second call to show
        // it.
        QTest::newRow("order with its plan")
            << QByteArray("GET") << "/user/order/detail?trade_no=2024010112000002" << none << 200
            << QByteArray("/data/plan/transfer_enable") << "100";
        QTest::newRow("unknown order") << QByteArray("GET") << "/user/order/detail?trade_no=1" << none << 500
                                       << QByteArray("/message") << "Order does not exist";
        // The demo account starts with an unpaid order, which blocks any new one.
        // orderPaidFromTheBalance cancels it first for that reason.
        QTest::newRow("new order beside a pending one")
            << QByteArray("POST") << "/user/order/save" << q("{'plan_id': 1, 'period': 'month_price'}") << 500
            << QByteArray("/message")
            << "You have an unpaid or pending order, please try again later or cancel it";
        // A bad field gives 422 with a list of messages under its name, while a refused action
        // gives 500 with one message. The account still has its pending order here, so the fields
        // are checked before the state of the account.
        QTest::newRow("order of an unknown period")
            << QByteArray("POST") << "/user/order/save" << q("{'plan_id': 1, 'period': 'weekly'}") << 422
            << QByteArray("/errors/period/0") << "The selected period is invalid.";
        // The type tells the client how to read data: with 1 it is the address of a page to open,
        // with 2 there is just true.
        QTest::newRow("checkout: payment page")
            << QByteArray("POST") << "/user/order/checkout"
            << q("{'trade_no': '2024010112000002', 'method': 1}") << 200 << QByteArray("/type") << "1";
        QTest::newRow("checkout: card form") << QByteArray("POST") << "/user/order/checkout"
                                             << q("{'trade_no': '2024010112000002', 'method': 2}") << 200
                                             << QByteArray("") << "{\"type\":2,\"data\":true}";
        // The data is a payload to be shown as a code, not a web page, and it carries the order's
        // number.
        QTest::newRow("checkout: QR payload")
            << QByteArray("POST") << "/user/order/checkout"
            << q("{'trade_no': '2024010112000002', 'method': 3}") << 200 << QByteArray("/data")
            << "weixin://wxpay/bizpayurl?pr=2024010112000002";
        // Method 0 names no method. It passes when the balance has covered the whole order, as in
        // orderPaidFromTheBalance, but this order still has an amount due.
        QTest::newRow("checkout: no method while an amount is due")
            << QByteArray("POST") << "/user/order/checkout"
            << q("{'trade_no': '2024010112000002', 'method': 0}") << 500 << QByteArray("/message")
            << "Payment method is not available";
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
        // The list leaves the messages out; they come when one ticket is asked for by its id, as
        // two rows below.
        QTest::newRow("tickets without their messages")
            << QByteArray("GET") << "/user/ticket/fetch" << none << 200 << QByteArray("/data/0/message")
            << "(missing)";
        QTest::newRow("tickets without a time of the last reply")
            << QByteArray("GET") << "/user/ticket/fetch" << none << 200 << QByteArray("/data/0/last_reply_at")
            << "(missing)";
        // The second message of the ticket. It is the support's, which is why ticketRefusesReplies
        // can send a reply straight away.
        QTest::newRow("ticket messages: the support's")
            << QByteArray("GET") << "/user/ticket/fetch?id=1" << none << 200
            << QByteArray("/data/message/1/is_me") << "false";
        QTest::newRow("another ticket beside an open one")
            << QByteArray("POST") << "/user/ticket/save"
            << q("{'subject': 'Hi', 'level': 0, 'message': 'Hello'}") << 500 << QByteArray("/message")
            << "There are other unresolved tickets";
        // The demo account has an open ticket, yet the answer is about the level: as with orders,
        // the fields are checked first.
        QTest::newRow("ticket of an unknown level")
            << QByteArray("POST") << "/user/ticket/save"
            << q("{'subject': 'Hi', 'level': 5, 'message': 'Hello'}") << 422 << QByteArray("/errors/level/0")
            << "The selected level is invalid.";
        QTest::newRow("reply without a message")
            << QByteArray("POST") << "/user/ticket/reply" << q("{'id': 1}") << 422
            << QByteArray("/errors/message/0") << "The message field is required.";
        QTest::newRow("invite code") << QByteArray("GET") << "/user/invite/fetch" << none << 200
                                     << QByteArray("/data/codes/0/code") << "NELMODEMO";
        QTest::newRow("invite codes: only the unused") << QByteArray("GET") << "/user/invite/fetch" << none
                                                       << 200 << QByteArray("/data/codes/1") << "(missing)";
        // The figures are known by their position alone in this form. The other form, with names,
        // is tested in inviteFiguresMayComeAsAnObject.
        QTest::newRow("invite figures as a list") << QByteArray("GET") << "/user/invite/fetch" << none << 200
                                                  << QByteArray("/data/stat") << "[3,900,300,10,300]";
        // The time depends on when the panel was set up, so the row holds a placeholder that
        // answer() fills in.
        QTest::newRow("invite records: newest first, no invitee")
            << QByteArray("GET") << "/user/invite/details?current=1&page_size=50" << none << 200
            << QByteArray("/data/0")
            << "{\"id\":12,\"trade_no\":\"2024020112000012\",\"order_amount\":1500,"
               "\"get_amount\":150,\"created_at\":<time>}";
        QTest::newRow("invite records: the count beside them")
            << QByteArray("GET") << "/user/invite/details?current=1&page_size=50" << none << 200
            << QByteArray("/total") << "12";
        // Twelve records with ids from 12 down to 1 all fit a page of 50, so index 11 is the
        // oldest.
        QTest::newRow("invite records: a page of page_size")
            << QByteArray("GET") << "/user/invite/details?current=1&page_size=50" << none << 200
            << QByteArray("/data/11/id") << "1";
        // The misspelt parameter is ignored and the page falls back to ten records, 0 to 9, so
        // index 10 is absent.
        QTest::newRow("invite records: pageSize means nothing")
            << QByteArray("GET") << "/user/invite/details?current=1&pageSize=50" << none << 200
            << QByteArray("/data/10") << "(missing)";
        // A size of 5 is raised to 10: index 9 exists and holds id 12 - 9 = 3.
        QTest::newRow("invite records: page_size below 10 counts 10")
            << QByteArray("GET") << "/user/invite/details?current=1&page_size=5" << none << 200
            << QByteArray("/data/9/id") << "3";
        // The first page takes ids 12 to 3, which leaves 2 and 1 for this one.
        QTest::newRow("invite records: second page")
            << QByteArray("GET") << "/user/invite/details?current=2&page_size=10" << none << 200
            << QByteArray("/data/1/id") << "1";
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
        // The store keeps the records oldest first, so its last one is the first in the answer.
        const QString created = QString::number(panel.store().invites[0].details.last().createdAt);
        QCOMPARE(answer.textAt(pointer.toStdString()), QString(value).replace("<time>", created));
    }

    void inviteFiguresMayComeAsAnObject() {
        test::StandinPanelFixture panel;
        // Has to be set before the call, since it decides the form of the answer. The named figure
        // read below, 2, is not among the five of the list form.
        panel.store().invites[0].statAsObject = true;
        const auto answer = test::panelCall("GET", panel.url("/user/invite/fetch"), {},
                                            panel.signIn(QStringLiteral("demo@example.com")));
        QCOMPARE(answer.textAt("/data/stat/valid_invitee_count"), QStringLiteral("2"));
    }

    // A new account has no code; asking makes one, up to five unused ones.
    void inviteCodeMadeOnRequest() {
        test::StandinPanelFixture panel;
        const QString token = panel.signIn(QStringLiteral("free@example.com"));
        QCOMPARE(test::panelCall("GET", panel.url("/user/invite/fetch"), {}, token).textAt("/data/codes"),
                 QStringLiteral("[]"));
        // Making a code is a GET too, although it changes the account. Five calls reach the limit.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(test::panelCall("GET", panel.url("/user/invite/save"), {}, token).body,
                     q("{'data':true}"));
        }
        const auto codes = test::panelCall("GET", panel.url("/user/invite/fetch"), {}, token);
        // Index 4 is the fifth code, so all five calls left one behind.
        QCOMPARE(codes.textAt("/data/codes/4/code").size(), 8);
        // The sixth call is refused, and no code has been used in between that would make room.
        const auto refused = test::panelCall("GET", panel.url("/user/invite/save"), {}, token);
        QCOMPARE(refused.status, 500);
        QCOMPARE(refused.textAt("/message"),
                 QStringLiteral("The maximum number of creations has been reached"));
    }

    // The balance pays what it can when an order is saved and comes back when the order is cancelled;
    // an order it covers is paid at checkout whatever the method, and its account gets the plan.
    void orderPaidFromTheBalance() {
        test::StandinPanelFixture panel;
        const QString token = panel.signIn(QStringLiteral("demo@example.com"));
        // Points into the panel's store, so the balance and the plan below show each call's effect
        // without being fetched again.
        const auto* account = panel.store().findAccountByEmail(QStringLiteral("demo@example.com"));
        // Saving answers with nothing but the order's number, so the order is fetched by it to see
        // how the price was split.
        const auto save = [&](const QByteArray& body) {
            const auto saved = test::panelCall("POST", panel.url("/user/order/save"), body, token);
            return test::panelCall("GET", panel.url("/user/order/detail?trade_no=" + saved.textAt("/data")),
                                   {}, token);
        };
        // The pending order the account starts with has to go first, or each save below would be
        // refused.
        QCOMPARE(test::panelCall("POST", panel.url("/user/order/cancel"),
                                 q("{'trade_no': '2024010112000002'}"), token)
                     .body,
                 q("{'data':true}"));
        // The price is 16000: the balance gives its whole 1500 and 14500 stay due.
        const auto partly = save(q("{'plan_id': 2, 'period': 'half_year_price'}"));
        QCOMPARE(partly.textAt("/data/balance_amount"), QStringLiteral("1500"));
        QCOMPARE(partly.textAt("/data/total_amount"), QStringLiteral("14500"));
        QCOMPARE(account->balance, qint64(0));
        // Cancelling must return the 1500 taken at saving; the next order relies on having them.
        QCOMPARE(test::panelCall("POST", panel.url("/user/order/cancel"),
                                 "{\"trade_no\": \"" + partly.textAt("/data/trade_no").toUtf8() + "\"}",
                                 token)
                     .status,
                 200);
        QCOMPARE(account->balance, qint64(1500));

        // This price equals the balance, 1500, so nothing stays due while the order still waits
        // for its checkout.
        const auto whole = save(q("{'plan_id': 1, 'period': 'month_price'}"));
        QCOMPARE(whole.textAt("/data/total_amount"), QStringLiteral("0"));
        // Method 0 is accepted because nothing is due. Type -1 tells the client that the order is
        // paid and there is no page to open.
        const auto paid = test::panelCall(
            "POST", panel.url("/user/order/checkout"),
            "{\"trade_no\": \"" + whole.textAt("/data/trade_no").toUtf8() + "\", \"method\": 0}", token);
        QCOMPARE(paid.body, q("{'type':-1,'data':true}"));
        QCOMPARE(panel.store().orders.last().status, int(standin_panel::kOrderCompleted));
        QCOMPARE(account->planId, std::optional<qint64>(1));
        QCOMPARE(account->balance, qint64(0));
    }

    // The address a checkout hands out is a page of the panel that pays the order when opened.
    void orderPaidOnThePaymentPage() {
        test::StandinPanelFixture panel;
        // The checkout adds the fee and hands out the address, but does not pay; the order
        // completes when the page is fetched.
        const auto checkout = test::panelCall("POST", panel.url("/user/order/checkout"),
                                              q("{'trade_no': '2024010112000002', 'method': 1}"),
                                              panel.signIn(QStringLiteral("demo@example.com")));
        const QString page = checkout.textAt("/data");
        QCOMPARE(page, panel.origin() + "/pay?trade_no=2024010112000002");
        // The method's fee, 30 cents and 3 % of 300 dollars, joins the order.
        QCOMPARE(panel.store().orders[1].handlingAmount, std::optional<qint64>(930));
        // Fetched without a token, as a browser would do it: the order's number in the address is
        // enough.
        const auto paid = test::httpCall("GET", QUrl(page));
        QCOMPARE(paid.status, 200);
        // 30000 cents and the fee of 930 make 30930, shown in dollars.
        QVERIFY2(paid.body.contains("$309.30"), paid.body.constData());
        QCOMPARE(panel.store().orders[1].status, int(standin_panel::kOrderCompleted));
        // The order is no longer pending, so the same address finds nothing to pay the second
        // time.
        QCOMPARE(test::httpCall("GET", QUrl(page)).status, 404);
    }

    // A paid order opens as a stock panel opens it: the period runs from the later of now and the old
    // end for a renewal, from now otherwise; a new purchase and a traffic reset clear the used traffic.
    void paidOrderMovesTheExpiry_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<qint64>("planId");
        QTest::addColumn<QString>("period");
        // Of this and the next column one applies in each row; -1 marks the one that does not.
        QTest::addColumn<int>("monthsFromOldEnd");
        QTest::addColumn<int>("monthsFromNow");
        QTest::addColumn<bool>("trafficReset");
        QTest::newRow("renewal") << "demo@example.com" << qint64(1) << "month_price" << 1 << -1 << false;
        // Changing the plan counts twelve months from now and drops the rest of the old period,
        // but the traffic used so far stays.
        QTest::newRow("another plan") << "demo@example.com" << qint64(2) << "year_price" << -1 << 12 << false;
        // The old end has passed, so counting from it would give away less than the three months
        // paid for.
        QTest::newRow("expired, bought again")
            << "expired@example.com" << qint64(1) << "quarter_price" << -1 << 3 << true;
        // Zero months from the old end: a reset clears the traffic and leaves the expiry where it
        // was.
        QTest::newRow("traffic reset") << "demo@example.com" << qint64(1) << "reset_price" << 0 << -1 << true;
    }
    void paidOrderMovesTheExpiry() {
        QFETCH(QString, email);
        QFETCH(qint64, planId);
        QFETCH(QString, period);
        QFETCH(int, monthsFromOldEnd);
        QFETCH(int, monthsFromNow);
        QFETCH(bool, trafficReset);
        test::StandinPanelFixture panel;
        auto* account = panel.store().findAccountByEmail(email);
        // Read before the order completes, which overwrites it.
        const QDateTime oldEnd = QDateTime::fromSecsSinceEpoch(account->expiredAt.value_or(0));
        // The order is handed to the store directly, so neither a pending order nor a payment gets
        // in the way.
        standin_panel::Order order{.userId = account->id, .planId = planId, .period = period};
        const QDateTime before = QDateTime::currentDateTime();
        panel.store().completeOrder(order);
        const QDateTime end = QDateTime::fromSecsSinceEpoch(account->expiredAt.value_or(0));
        if (monthsFromOldEnd >= 0) {
            // Exact, since the result follows from the stored end alone and not from the clock.
            QCOMPARE(end, oldEnd.addMonths(monthsFromOldEnd));
        } else {
            // The store reads the clock itself, a little after before was taken, so a few seconds
            // of difference are allowed.
            QVERIFY(qAbs(end.secsTo(before.addMonths(monthsFromNow))) <= 5);
        }
        // Checks both directions: the traffic is gone where a reset is expected and still there
        // where it is not.
        QCOMPARE(account->upload + account->download == 0, trafficReset);
    }

    // A reply waits for the support's answer; a closed ticket takes none.
    void ticketRefusesReplies() {
        test::StandinPanelFixture panel;
        const QString token = panel.signIn(QStringLiteral("demo@example.com"));
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/reply"),
                                 q("{'id': 1, 'message': 'Still slow'}"), token)
                     .body,
                 q("{'data':true}"));
        // The two messages the ticket came with and the new reply.
        QCOMPARE(panel.store().tickets[0].messages.size(), 3);
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/reply"), q("{'id': 1, 'message': 'Hello?'}"),
                                 token)
                     .body,
                 q("{'message':'Please wait for the technical enginneer to reply'}"));
        // The same reply now gets another refusal, though the support has still not answered:
        // being closed is checked before waiting.
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/close"), q("{'id': 1}"), token).body,
                 q("{'data':true}"));
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/reply"), q("{'id': 1, 'message': 'Hello?'}"),
                                 token)
                     .body,
                 q("{'message':'The ticket is closed and cannot be replied'}"));
        // With no open ticket left, a new one can be opened.
        QCOMPARE(test::panelCall("POST", panel.url("/user/ticket/save"),
                                 q("{'subject': 'Billing', 'level': 2, 'message': 'Invoice please'}"), token)
                     .status,
                 200);
        // The closed ticket stays in the list beside the new one.
        QCOMPARE(panel.store().tickets.size(), 2);
    }

private:
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestCommerce)
#include "tst_commerce.moc"
