// Every operation of the panel client: the request it sends (method, path, query, body members and
// their JSON types, the session token only on user calls) and what it makes of the panel's answers,
// its own failure texts included.

#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "support/json_quotes.h"
#include "support/panel_client_world.h"
#include "support/recording_http_server.h"
#include "support/wait.h"

#include <QHash>
#include <QTest>
#include <functional>

using namespace nelmo;
using Reply = test::RecordingHttpServer::Reply;

namespace {

const QString kAccountToken = QStringLiteral("T1");

using Operation = std::function<QCoro::Task<QString>(V2boardClient&)>;

QString done() {
    return QStringLiteral("done");
}

template <class T>
QString listText(const QList<T>& items) {
    return toText(items);
}

// Each operation with fixed inputs, its result as text.
const QHash<QString, Operation>& operations() {
    static const QHash<QString, Operation> table{
        {"login",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.login(QStringLiteral("a@b.c"), QStringLiteral(" pw "));
             co_return co_await call;
         }},
        {"register with invite",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.register_(QStringLiteral("a@b.c"), QStringLiteral("pw"), QStringLiteral("  AB1 "));
             co_return co_await call;
         }},
        {"register with blank invite",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.register_(QStringLiteral("a@b.c"), QStringLiteral("pw"), QStringLiteral("   "));
             co_return co_await call;
         }},
        {"sendEmailCode",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.sendEmailCode(QStringLiteral("a@b.c"));
             co_await call;
             co_return done();
         }},
        {"resetPasswordWithEmailCode",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call =
                 c.resetPasswordWithEmailCode(QStringLiteral("a@b.c"), 123, QStringLiteral("newpass1"));
             co_await call;
             co_return done();
         }},
        {"logout",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.logout(kAccountToken);
             co_await call;
             co_return done();
         }},
        {"getSubscribe",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getSubscribe(kAccountToken);
             co_return toText(co_await call);
         }},
        {"getUserInfo",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getUserInfo(kAccountToken);
             co_return toText(co_await call);
         }},
        {"changePassword",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.changePassword(kAccountToken, QStringLiteral("new"), QStringLiteral("old"));
             co_await call;
             co_return done();
         }},
        {"getPlans",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getPlans(kAccountToken);
             co_return listText(co_await call);
         }},
        {"getTickets",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getTickets(kAccountToken);
             co_return listText(co_await call);
         }},
        {"getTicket",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getTicket(kAccountToken, 7);
             const V2TicketDetail detail = co_await call;
             co_return toText(detail.ticket) + u' ' + listText(detail.messages);
         }},
        {"replyTicket",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.replyTicket(kAccountToken, 7, QStringLiteral("hi"));
             co_await call;
             co_return done();
         }},
        {"closeTicket",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.closeTicket(kAccountToken, 7);
             co_await call;
             co_return done();
         }},
        {"createTicket",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.createTicket(kAccountToken, 2, QStringLiteral("body"), QStringLiteral("subject"));
             co_await call;
             co_return done();
         }},
        {"getInviteData",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getInviteData(kAccountToken);
             const V2InviteData data = co_await call;
             co_return listText(data.codes) + u' ' + toText(data.stat);
         }},
        {"getInviteDetails",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getInviteDetails(kAccountToken);
             co_return listText(co_await call);
         }},
        {"getOrders",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getOrders(kAccountToken);
             const QList<V2OrderItem> orders = co_await call;
             QStringList times;
             for (const V2OrderItem& order : orders) {
                 times.append(QString::number(order.createdAt));
             }
             co_return times.join(u',');
         }},
        {"getOrderDetail",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getOrderDetail(kAccountToken, QStringLiteral("20240501 1+2"));
             co_return toText(co_await call);
         }},
        {"createOrder",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.createOrder(kAccountToken, QStringLiteral("month_price"), 2);
             co_return co_await call;
         }},
        {"checkoutOrder",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.checkoutOrder(kAccountToken, 1, QStringLiteral("T-9"));
             co_return toText(co_await call);
         }},
        {"cancelOrder",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.cancelOrder(kAccountToken, QStringLiteral("T-9"));
             co_await call;
             co_return done();
         }},
        {"getPaymentMethods",
         [](V2boardClient& c) -> QCoro::Task<QString> {
             auto call = c.getPaymentMethods(kAccountToken);
             co_return listText(co_await call);
         }},
    };
    return table;
}

// What the operation gave, or its failure in the user's words.
QString outcomeOf(const QString& operation, V2boardClient& client) {
    try {
        return test::await(operations().value(operation)(client));
    } catch (...) {
        return QStringLiteral("fails: ") + describeErrorForUser(std::current_exception());
    }
}

} // namespace

class TestV2boardClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void requestAndAnswer_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        const auto row = [](const char* name, const char* operation, const char* answer, const char* request,
                            const char* body, const QString& outcome) {
            QTest::newRow(name) << QString::fromUtf8(operation) << test::q(answer)
                                << QString::fromUtf8(request) << test::q(body) << outcome;
        };
        // Guest calls.
        row("login", "login", "{'data':{'auth_data':'T1','token':'x'}}", "guest POST /passport/auth/login",
            "{'email':'a@b.c','password':' pw '}", "T1");
        row("login, data null", "login", "{'data':null}", "guest POST /passport/auth/login",
            "{'email':'a@b.c','password':' pw '}", "fails: Invalid login response");
        row("register, invite trimmed", "register with invite", "{'data':{'auth_data':'T2'}}",
            "guest POST /passport/auth/register", "{'email':'a@b.c','password':'pw','invite_code':'AB1'}",
            "T2");
        row("register, blank invite left out, no token", "register with blank invite", "{'data':true}",
            "guest POST /passport/auth/register", "{'email':'a@b.c','password':'pw'}",
            "fails: Registration successful. Please go back to log in.");
        row("e-mail code", "sendEmailCode", "", "guest POST /passport/comm/sendEmailVerify",
            "{'email':'a@b.c'}", done());
        row("reset, code as a number", "resetPasswordWithEmailCode", "{'data':true}",
            "guest POST /passport/auth/forget", "{'email':'a@b.c','password':'newpass1','email_code':123}",
            done());
        row("reset fails without message", "resetPasswordWithEmailCode", "{'status':'fail'}",
            "guest POST /passport/auth/forget", "{'email':'a@b.c','password':'newpass1','email_code':123}",
            "fails: Reset failed");
        row("reset compares any status", "resetPasswordWithEmailCode", "{'status':false,'message':'x'}",
            "guest POST /passport/auth/forget", "{'email':'a@b.c','password':'newpass1','email_code':123}",
            done());
        // User calls.
        row("logout", "logout", "{'data':true}", "user GET /user/logout", "", done());
        row("subscription", "getSubscribe",
            "{'data':{'subscribe_url':'http://p/sub?token=s','u':'1','d':2,'transfer_enable':3,'plan_id':'3',"
            "'reset_day':5}}",
            "user GET /user/getSubscribe", "",
            "V2SubscribeData(subscribeUrl: http://p/sub?token=s, email: , planId: 3, upload: 1, download: 2, "
            "transferEnable: 3, expiredAt: 0, resetDay: 5)");
        row("subscription, data not an object", "getSubscribe", "{'data':[]}", "user GET /user/getSubscribe",
            "", "fails: Invalid subscribe response");
        row("account", "getUserInfo", "{'data':{'id':42,'email':'a@b.c','balance':'150'}}",
            "user GET /user/info", "",
            "V2UserInfo(id: 42, email: a@b.c, balance: 150, commissionBalance: 0)");
        row("account, data not an object", "getUserInfo", "{'data':'x'}", "user GET /user/info", "",
            "fails: Invalid user info response");
        row("password change", "changePassword", "{'data':true}", "user POST /user/changePassword",
            "{'old_password':'old','new_password':'new'}", done());
        row("password change refused", "changePassword",
            "{'status':'fail','message':'Old password is wrong'}", "user POST /user/changePassword",
            "{'old_password':'old','new_password':'new'}", "fails: Old password is wrong");
        row("password change refused without message", "changePassword", "{'status':'fail'}",
            "user POST /user/changePassword", "{'old_password':'old','new_password':'new'}",
            "fails: Failed to change password");
        row("password change, status not a text", "changePassword", "{'status':1}",
            "user POST /user/changePassword", "{'old_password':'old','new_password':'new'}",
            "fails: Something went wrong, please try again later.");
        row("plans, non-objects skipped", "getPlans", "{'data':[{'id':1,'month_price':0},5]}",
            "user GET /user/plan/fetch", "",
            "[V2PlanData(id: 1, content: null, transferEnable: null, monthPrice: 0, quarterPrice: null, "
            "halfYearPrice: null, yearPrice: null, twoYearPrice: null, threeYearPrice: null, onetimePrice: "
            "null)]");
        row("plans, one bad id fails all", "getPlans", "{'data':[{'id':1},{'id':'2'}]}",
            "user GET /user/plan/fetch", "", "fails: Something went wrong, please try again later.");
        row("tickets, no array", "getTickets", "{'data':{}}", "user GET /user/ticket/fetch", "", "[]");
        row("ticket as the first of an array", "getTicket", "{'data':[{'id':7,'subject':'s','message':[]}]}",
            "user GET /user/ticket/fetch?id=7", "",
            "V2Ticket(id: 7, subject: s, level: 0, status: 0, replyStatus: 0, lastReplyAt: 0, createdAt: 0, "
            "updatedAt: 0) []");
        row("ticket, empty array", "getTicket", "{'data':[]}", "user GET /user/ticket/fetch?id=7", "",
            "fails: Invalid ticket detail response");
        row("reply", "replyTicket", "{'data':true}", "user POST /user/ticket/reply",
            "{'id':7,'message':'hi'}", done());
        row("close refused", "closeTicket", "{'status':'fail'}", "user POST /user/ticket/close", "{'id':7}",
            "fails: Failed to close ticket");
        row("create refused, message in its text form", "createTicket", "{'status':'fail','message':5}",
            "user POST /user/ticket/save", "{'subject':'subject','level':2,'message':'body'}", "fails: 5");
        row("invites", "getInviteData", "{'data':{'codes':[{'code':'c','status':0}],'stat':[1,2,3,4,5]}}",
            "user GET /user/invite/fetch", "",
            "[V2InviteCode(code: c, status: 0)] V2InviteStat(totalInviteeCount: 1, validInviteeCount: 0, "
            "totalCommission: 2, pendingCommission: 3, commissionRate: 4, commissionBalance: 5)");
        row("invites, data null", "getInviteData", "{'data':null}", "user GET /user/invite/fetch", "",
            "fails: Invalid invite response");
        row("invitees inside an object", "getInviteDetails",
            "{'data':{'data':[{'user_email':'x@y','get_amount':9}]}}",
            "user GET /user/invite/details?current=1&pageSize=50", "",
            "[V2InviteRecord(email: x@y, amount: 9, createdAt: 0)]");
        row("orders newest first", "getOrders", "{'data':[{'created_at':1},5,{'created_at':3}]}",
            "user GET /user/order/fetch", "", "3,1");
        row("order detail", "getOrderDetail", "{'data':{'trade_no':'20240501 1+2','cycle':4,'status':0}}",
            "user GET /user/order/detail?trade_no=20240501%201%2B2", "",
            "V2OrderItem(tradeNo: 20240501 1+2, planId: 0, cycle: year_price, totalAmount: 0, balanceAmount: "
            "0, "
            "status: 0, createdAt: 0, paidAt: null, planTransferEnable: null)");
        row("order detail, data not an object", "getOrderDetail", "{'data':false}",
            "user GET /user/order/detail?trade_no=20240501%201%2B2", "",
            "fails: Invalid order detail response");
        row("new order, number as trade number", "createOrder", "{'data':12345}",
            "user POST /user/order/save", "{'plan_id':2,'period':'month_price'}", "12345");
        row("new order without trade number", "createOrder", "{}", "user POST /user/order/save",
            "{'plan_id':2,'period':'month_price'}", "fails: No trade_no returned");
        row("checkout object", "checkoutOrder", "{'data':{'type':2,'data':'x'}}",
            "user POST /user/order/checkout", "{'trade_no':'T-9','method':1}",
            "V2CheckoutResult(type: 2, data: x)");
        row("checkout true", "checkoutOrder", "{'data':true}", "user POST /user/order/checkout",
            "{'trade_no':'T-9','method':1}", "V2CheckoutResult(type: 0, data: )");
        row("checkout 1", "checkoutOrder", "{'data':1}", "user POST /user/order/checkout",
            "{'trade_no':'T-9','method':1}", "V2CheckoutResult(type: 0, data: )");
        row("checkout address", "checkoutOrder", "{'data':'https://pay'}", "user POST /user/order/checkout",
            "{'trade_no':'T-9','method':1}", "V2CheckoutResult(type: 1, data: https://pay)");
        row("checkout false", "checkoutOrder", "{'data':false}", "user POST /user/order/checkout",
            "{'trade_no':'T-9','method':1}", "fails: Unexpected checkout response: false");
        row("checkout empty text", "checkoutOrder", "{'data':''}", "user POST /user/order/checkout",
            "{'trade_no':'T-9','method':1}", "fails: Unexpected checkout response:");
        row("cancel", "cancelOrder", "{'data':true}", "user POST /user/order/cancel", "{'trade_no':'T-9'}",
            done());
        row("cancel refused by data false", "cancelOrder", "{'data':false}", "user POST /user/order/cancel",
            "{'trade_no':'T-9'}", "fails: Failed to cancel order");
        row("payment methods", "getPaymentMethods", "{'data':[{'id':'2','name':'Card'},{'id':'x'}]}",
            "user GET /user/order/getPaymentMethod", "",
            "[V2PaymentMethod(id: 2, name: Card), V2PaymentMethod(id: 0, name: )]");
    }
    void requestAndAnswer() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, answer);
        QFETCH(QString, request);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        test::RecordingHttpServer server;
        server.on(QStringLiteral("/guest/comm/ping"), Reply::json("{}"));
        const QStringList parts = request.split(u' ');
        const QUrl target(parts[2]);
        server.on(target.path(), Reply::json(answer));
        test::PanelClientWorld world({server.base()});
        V2boardClient client(world.api);

        QCOMPARE(outcomeOf(operation, client), outcome);

        QCOMPARE(server.count(target.path()), 1);
        const test::RecordedRequest& sent = server.journal().last();
        QCOMPARE(sent.method, parts[1].toUtf8());
        QCOMPARE(QString::fromUtf8(sent.rawQuery), target.query(QUrl::FullyEncoded));
        QCOMPARE(sent.header("Authorization"),
                 parts[0] == u"user" ? std::optional(kAccountToken.toUtf8()) : std::nullopt);
        if (body.isEmpty()) {
            QVERIFY(sent.body.isEmpty());
        } else {
            // Equal values: the same members with the same JSON types (a number is no text).
            QCOMPARE(serializeJson(parseJson(sent.body)), serializeJson(parseJson(body)));
        }
    }
};

QTEST_GUILESS_MAIN(TestV2boardClient)
#include "tst_v2board_client.moc"
