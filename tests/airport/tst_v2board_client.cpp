// Every operation of the panel client against the stand-in panel (its demo account, the API under a
// path prefix): the request it sends as the panel's journal recorded it (method, path, query, body
// members and their JSON types, the session token only on user calls) and what it makes of the
// panel's stock answers; then what it makes of answers the panel replaces, its own failure texts
// included.

#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "support/json_quotes.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"

#include <QHash>
#include <QTest>
#include <functional>

using namespace nelmo;
using standin_panel::Fault;

namespace {

// Drives two data-driven tests from one table of named coroutines. A row names an operation;
// outcomeOf looks it up, runs it to its end against a Call and turns the result or the exception
// into one text, which the test compares with the row's. Operations that return nothing are judged
// by reading the panel's store afterwards. Each row builds its own panel, world and client, so
// changes an operation makes do not reach the next row. What a row needs changed, in the demo data
// or in the panel's answer, has to be in place before the operation runs.
const QString kDemoEmail = QStringLiteral("demo@example.com");
const QString kDemoPassword = QStringLiteral("password123");
// Has to be the trade number of an unpaid order of account 1 in the demo data: the detail,
// checkout and cancel operations send it, and prepare looks it up to cancel it.
const QString kPendingOrder = QStringLiteral("2024010112000002");

// What an operation runs against.
struct Call {
    // Client and panel are references, so both have to outlive the Call and any operation still
    // running on it.
    V2boardClient& client;
    test::StandinPanelFixture& panel;
    // The session an operation passes on user calls. The request test later compares the
    // Authorization header with this same value, so an operation must not change it.
    QString token;
};

using Operation = std::function<QCoro::Task<QString>(Call&)>;

// Whether the token is a live session of the panel, and whose.
QString sessionOf(Call& call, const QString& token) {
    // The token's own text is not compared; the store is asked which account it belongs to. That
    // also shows that the client returned the token the panel issued, since any other one finds no
    // account.
    const standin_panel::Account* account = call.panel.store().sessionAccount(token);
    return account ? QStringLiteral("session of ") + account->email : QStringLiteral("no session");
}

QString describeOutcome(const CheckoutOutcome& outcome) {
    switch (outcome.step) {
    case CheckoutOutcome::Step::paid:
        return QStringLiteral("paid");
    case CheckoutOutcome::Step::openPage:
        return QStringLiteral("open ") + outcome.payload;
    case CheckoutOutcome::Step::showPayload:
        return QStringLiteral("show ") + outcome.payload;
    }
    // Reached only by a value outside the three steps. With no default branch in the switch, a
    // compiler can still warn when a new step is not handled.
    return {};
}

// T cannot be deduced from a lambda passed as std::function, so callers name it, as in
// joined<V2Ticket>(...). An empty list gives an empty text, and an item whose text ends in ", " is
// followed by the separator's own ", ".
template <class T>
QString joined(const QList<T>& items, const std::function<QString(const T&)>& text) {
    QStringList texts;
    for (const T& item : items) {
        texts.append(text(item));
    }
    return texts.join(u", ");
}

// Each operation with fixed inputs, its result as a short text.
const QHash<QString, Operation>& operations() {
    // Built once, on the first call. The lambdas capture nothing, so their coroutines depend only
    // on the Call passed by reference, which has to live until the task has finished. The keys are
    // what the rows name, so renaming one means changing its rows too.
    static const QHash<QString, Operation> table{
        {"login",
         [](Call& c) -> QCoro::Task<QString> {
             // The task is kept in a local so that it stays alive across the co_await; the other
             // entries follow the same form.
             auto call = c.client.login(kDemoEmail, kDemoPassword);
             const QString token = co_await call;
             co_return sessionOf(c, token);
         }},
        {"register with invite",
         [](Call& c) -> QCoro::Task<QString> {
             // The spaces around the code are deliberate: the row expects 'NELMODEMO' in the body,
             // so the client has to trim it.
             auto call = c.client.register_(QStringLiteral("new@example.com"), kDemoPassword,
                                            QStringLiteral("  NELMODEMO "));
             const QString token = co_await call;
             co_return sessionOf(c, token);
         }},
        {"register with blank invite",
         [](Call& c) -> QCoro::Task<QString> {
             // An invite of nothing but spaces has to count as none: the row's body has no
             // invite_code member at all, not an empty one.
             auto call =
                 c.client.register_(QStringLiteral("new@example.com"), kDemoPassword, QStringLiteral("   "));
             const QString token = co_await call;
             co_return sessionOf(c, token);
         }},
        {"sendEmailCode",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.sendEmailCode(kDemoEmail);
             co_await call;
             // The operation returns nothing, so the proof is the code that the panel now holds
             // for this address.
             co_return c.panel.store().emailCode(kDemoEmail) ? QStringLiteral("code sent")
                                                             : QStringLiteral("none");
         }},
        {"resetPasswordWithEmailCode",
         [](Call& c) -> QCoro::Task<QString> {
             // The code goes as a number. The row's preparation issues the text "012345", and
             // 12345 still has to match it although the leading zero is lost.
             auto call =
                 c.client.resetPasswordWithEmailCode(kDemoEmail, 12345, QStringLiteral("newpassword1"));
             co_await call;
             // Reads the password back from the store. If the client reports success without the
             // panel having handled the request, this gives the old one, "password123".
             co_return c.panel.store().findAccountByEmail(kDemoEmail)->password;
         }},
        {"logout",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.logout(c.token);
             co_await call;
             // Asks the panel, because a client that merely forgot the token would leave the
             // session live.
             co_return c.panel.store().isRevoked(c.token) ? QStringLiteral("revoked")
                                                          : QStringLiteral("live");
         }},
        {"getSubscribe",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getSubscribe(c.token);
             const V2SubscribeData data = co_await call;
             // The address starts with the panel's own origin, which a row cannot spell out as
             // fixed text. It is compared here, and the row says "own address"; any other address
             // is printed as it came.
             const bool ownUrl =
                 data.subscribeUrl ==
                 c.panel.panel().origin() + QStringLiteral("/sub?token=demo-subscription-token");
             // Fields 0 to 2 between commas keep upload, download and total and drop the rest,
             // which is why the expected text has no closing bracket. The two-text arg fills %1
             // and %2 in one pass; the later ones fill %3 and %4. A reset day of -1 means that
             // there was none.
             co_return QStringLiteral("%1 %2 reset %3, %4")
                 .arg(toText(data.toSubscriptionInfo()).section(u',', 0, 2), data.email)
                 .arg(data.resetDay.value_or(-1))
                 .arg(ownUrl ? QStringLiteral("own address") : data.subscribeUrl);
         }},
        {"getUserInfo",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getUserInfo(c.token);
             co_return toText(co_await call);
         }},
        {"changePassword",
         [](Call& c) -> QCoro::Task<QString> {
             // The new password comes before the old one here, while the body lists old_password
             // first. Swapping the two arguments would make the panel refuse the change.
             auto call = c.client.changePassword(c.token, QStringLiteral("newpassword1"), kDemoPassword);
             co_await call;
             co_return c.panel.store().findAccountByEmail(kDemoEmail)->password;
         }},
        {"changePassword with a wrong old one",
         [](Call& c) -> QCoro::Task<QString> {
             auto call =
                 c.client.changePassword(c.token, QStringLiteral("newpassword1"), QStringLiteral("wrong"));
             co_await call;
             // Reached only if the client accepts the answer; the row expects the panel's refusal
             // to be thrown at the co_await above.
             co_return QStringLiteral("done");
         }},
        {"getPlans",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getPlans(c.token);
             const QList<V2PlanData> plans = co_await call;
             // An absent value prints as -1, so it differs from a real 0, as with the free third
             // plan of the demo data. Line breaks become '|' to keep the plan's content on one
             // line.
             co_return joined<V2PlanData>(plans, [](const V2PlanData& plan) {
                 return QStringLiteral("%1: %2 B, month %3, %4")
                     .arg(plan.id)
                     .arg(plan.transferEnable.value_or(-1))
                     .arg(plan.monthPrice.value_or(-1))
                     .arg(plan.content.value_or(QString()).replace(u'\n', u'|'));
             });
         }},
        {"getTickets",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getTickets(c.token);
             const QList<V2Ticket> tickets = co_await call;
             co_return joined<V2Ticket>(tickets, [](const V2Ticket& t) {
                 return QStringLiteral("%1, last reply %2").arg(t.subject).arg(t.lastReplyAt);
             });
         }},
        {"getTicket",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getTicket(c.token, 1);
             const V2TicketDetail detail = co_await call;
             // Prints one yes or no for each message in the order received, so the text shows both
             // how many there are and whose they are.
             co_return QString::number(detail.ticket.id) + QStringLiteral(" mine: ") +
                 joined<V2TicketMessage>(detail.messages, [](const V2TicketMessage& m) {
                     return m.isMe ? QStringLiteral("yes") : QStringLiteral("no");
                 });
         }},
        {"replyTicket",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.replyTicket(c.token, 1, QStringLiteral("Still slow"));
             co_await call;
             // A refused reply throws before this, so the last message in the store is the one
             // just sent.
             co_return c.panel.store().findTicket(1, 1)->messages.last().message;
         }},
        {"closeTicket",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.closeTicket(c.token, 1);
             co_await call;
             co_return QStringLiteral("status %1").arg(c.panel.store().findTicket(1, 1)->status);
         }},
        {"createTicket",
         [](Call& c) -> QCoro::Task<QString> {
             // The arguments run level, message, subject: the row expects 'Down' as the subject
             // and 'Nothing loads' as the message. Both are plain texts, so the compiler would not
             // notice a swap.
             auto call =
                 c.client.createTicket(c.token, 2, QStringLiteral("Nothing loads"), QStringLiteral("Down"));
             co_await call;
             co_return c.panel.store().tickets.last().subject;
         }},
        {"getInviteData",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getInviteData(c.token);
             const V2InviteData data = co_await call;
             // The primary code is dereferenced unchecked, so this operation needs an answer with
             // at least one code.
             co_return QStringLiteral("%1 of %2 codes, ")
                     .arg(data.primaryCode()->code)
                     .arg(data.codes.size()) +
                 toText(data.stat);
         }},
        {"generateInviteCode",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.generateInviteCode(c.token);
             co_await call;
             // Counts the codes in the panel's store, not those the client is given: the row
             // expects 3 here, while the getInviteData row sees 1.
             co_return QStringLiteral("%1 codes").arg(c.panel.store().findInvites(1)->codes.size());
         }},
        {"getInviteDetails",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getInviteDetails(c.token);
             const QList<V2InviteRecord> records = co_await call;
             // The number is the size of the whole list, but only the first three records are
             // spelled out. A shorter list is printed whole, and a record without an address shows
             // its amount alone.
             co_return QStringLiteral("%1: ").arg(records.size()) +
                 joined<V2InviteRecord>(records.mid(0, 3), [](const V2InviteRecord& r) {
                     return (r.email.isEmpty() ? QString() : r.email + u' ') + QString::number(r.amount);
                 });
         }},
        {"getOrders",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getOrders(c.token);
             const QList<V2OrderItem> orders = co_await call;
             co_return joined<V2OrderItem>(orders, [](const V2OrderItem& o) {
                 return QStringLiteral("%1 %2").arg(o.tradeNo, o.cycle);
             });
         }},
        {"getOrderDetail",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getOrderDetail(c.token, kPendingOrder);
             const V2OrderItem order = co_await call;
             co_return QStringLiteral("%1 %2 status %3 plan %4 B")
                 .arg(order.tradeNo, order.cycle)
                 .arg(order.status)
                 .arg(order.planTransferEnable.value_or(-1));
         }},
        {"getOrderDetail of an odd number",
         [](Call& c) -> QCoro::Task<QString> {
             // '+' and the space are characters a query can garble: the row wants them sent as
             // a%2Bb%20c. The panel has no such order, so the call ends in its refusal.
             auto call = c.client.getOrderDetail(c.token, QStringLiteral("a+b c"));
             co_return toText(co_await call);
         }},
        {"createOrder",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.createOrder(c.token, QStringLiteral("month_price"), 1);
             const QString tradeNo = co_await call;
             // With the stock answer the trade number leads to an order in the store, and its plan
             // is reported. When the answer is replaced, the store knows no such order and the
             // number itself is printed, as in "trade number 12345".
             const standin_panel::Order* order = c.panel.store().findOrder(1, tradeNo);
             co_return order ? QStringLiteral("pending order of plan %1").arg(order->planId)
                             : QStringLiteral("trade number ") + tradeNo;
         }},
        {"checkoutOrder",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.checkoutOrder(c.token, 1, kPendingOrder);
             const CheckoutOutcome outcome = co_await call;
             // The page address starts with the panel's origin; removing it leaves
             // "/pay?trade_no=..." which a row can hold as fixed text.
             co_return describeOutcome(outcome).remove(c.panel.panel().origin());
         }},
        {"checkoutOrder by balance",
         [](Call& c) -> QCoro::Task<QString> {
             // Method 0 is refused by the stock panel. The rows with replaced checkout answers use
             // this operation because it prints the payload unchanged.
             auto call = c.client.checkoutOrder(c.token, 0, kPendingOrder);
             co_return describeOutcome(co_await call);
         }},
        {"cancelOrder",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.cancelOrder(c.token, kPendingOrder);
             co_await call;
             co_return QStringLiteral("status %1").arg(c.panel.store().findOrder(1, kPendingOrder)->status);
         }},
        {"getPaymentMethods",
         [](Call& c) -> QCoro::Task<QString> {
             auto call = c.client.getPaymentMethods(c.token);
             co_return toText(co_await call);
         }},
        {"checkAppVersion",
         [](Call& c) -> QCoro::Task<QString> {
             // Takes the subscription token, not the session token of the Call, and the request
             // goes out as a guest's.
             auto call =
                 c.client.checkAppVersion(QStringLiteral("demo-subscription-token"), QStringLiteral("1.0.0"));
             const AppVersionCheck check = co_await call;
             co_return check.info ? toText(*check.info) : QStringLiteral("none");
         }},
    };
    return table;
}

// What the operation gave, or its failure in the user's words.
QString outcomeOf(const QString& operation, Call& call) {
    // A name missing from the table yields an empty function, and calling that throws as well. A
    // mistyped operation therefore appears as a failure text in the comparison and does not crash
    // the run.
    try {
        return test::await(operations().value(operation)(call));
    } catch (...) {
        return QStringLiteral("fails: ") + describeErrorForUser(std::current_exception());
    }
}

// What a row changes in the demo data first.
void prepare(const QString& step, test::StandinPanelFixture& panel) {
    // A step that matches none of the branches, the empty one included, changes nothing, so a
    // mistyped preparation shows only in the row's outcome.
    if (step == u"code issued") {
        panel.store().setEmailCode(kDemoEmail, QStringLiteral("012345"));
    } else if (step == u"no open ticket") {
        // Status 1 is closed. This serves two rows: a reply to the ticket is then refused, and a
        // new ticket is accepted because none is open beside it.
        panel.store().findTicket(1, 1)->status = 1;
    } else if (step == u"replied") {
        // Makes the last message the account's own, so the panel sees a second reply in a row and
        // refuses it.
        panel.store().findTicket(1, 1)->messages.last().userId = 1;
    } else if (step == u"no pending order") {
        // The panel refuses a new order beside an unpaid one, so the pending one has to go before
        // createOrder can succeed.
        panel.store().findOrder(1, kPendingOrder)->status = standin_panel::kOrderCancelled;
    }
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once per
// row. The loaded language is the one thing set up for all rows.
class TestV2boardClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first row. The expected failure texts are English, so the language has to be
    // loaded before any error is put into words.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // The request column reads "who METHOD target", where who is guest or user and the target has
    // no path prefix. An empty body column means that the request carries none.
    void requestAndStockAnswer_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("preparation");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        // The operation's name is also the row's name. A second row for the same operation adds a
        // case in brackets, which the test cuts off before the lookup.
        const auto row = [](const char* operation, const char* preparation, const char* request,
                            const char* body, const char* outcome) {
            QTest::newRow(operation) << QString::fromUtf8(operation) << QString::fromUtf8(preparation)
                                     << QString::fromUtf8(request) << test::q(body)
                                     << QString::fromUtf8(outcome);
        };
        row("login", "", "guest POST /passport/auth/login",
            "{'email':'demo@example.com','password':'password123'}", "session of demo@example.com");
        row("register with invite", "", "guest POST /passport/auth/register",
            "{'email':'new@example.com','password':'password123','invite_code':'NELMODEMO'}",
            "session of new@example.com");
        row("register with blank invite", "", "guest POST /passport/auth/register",
            "{'email':'new@example.com','password':'password123'}", "session of new@example.com");
        row("sendEmailCode", "", "guest POST /passport/comm/sendEmailVerify", "{'email':'demo@example.com'}",
            "code sent");
        row("resetPasswordWithEmailCode", "code issued", "guest POST /passport/auth/forget",
            "{'email':'demo@example.com','password':'newpassword1','email_code':12345}", "newpassword1");
        // No code is issued for this row, so the same request as in the row above is refused.
        row("resetPasswordWithEmailCode (wrong code)", "", "guest POST /passport/auth/forget",
            "{'email':'demo@example.com','password':'newpassword1','email_code':12345}",
            "fails: Incorrect email verification code");
        row("logout", "", "user GET /user/logout", "", "revoked");
        row("getSubscribe", "", "user GET /user/getSubscribe", "",
            "SubscriptionInfo(upload: 268435456, download: 805306368, total: 10737418240 demo@example.com "
            "reset 5, "
            "own address");
        row("getUserInfo", "", "user GET /user/info", "",
            "V2UserInfo(id: 0, email: demo@example.com, balance: 1500, commissionBalance: 300)");
        row("changePassword", "", "user POST /user/changePassword",
            "{'old_password':'password123','new_password':'newpassword1'}", "newpassword1");
        row("changePassword with a wrong old one", "", "user POST /user/changePassword",
            "{'old_password':'wrong','new_password':'newpassword1'}", "fails: The old password is wrong");
        row("getPlans", "", "user GET /user/plan/fetch", "",
            "1: 10737418240 B, month 1500, 10 GB every month|All regions|Up to 3 devices, "
            "2: 107374182400 B, month 3000, 100 GB every month|All regions & streaming|Up to 10 devices|"
            "Priority support, 3: 1073741824 B, month 0, 1 GB every month|One region");
        row("getTickets", "", "user GET /user/ticket/fetch", "",
            "Slow connection in the evening, last reply 0");
        row("getTicket", "", "user GET /user/ticket/fetch?id=1", "", "1 mine: yes, no");
        row("replyTicket", "", "user POST /user/ticket/reply", "{'id':1,'message':'Still slow'}",
            "Still slow");
        row("replyTicket (twice in a row)", "replied", "user POST /user/ticket/reply",
            "{'id':1,'message':'Still slow'}", "fails: Please wait for the technical enginneer to reply");
        row("replyTicket (closed)", "no open ticket", "user POST /user/ticket/reply",
            "{'id':1,'message':'Still slow'}", "fails: The ticket is closed and cannot be replied");
        row("closeTicket", "", "user POST /user/ticket/close", "{'id':1}", "status 1");
        row("createTicket", "no open ticket", "user POST /user/ticket/save",
            "{'subject':'Down','level':2,'message':'Nothing loads'}", "Down");
        row("createTicket (beside an open one)", "", "user POST /user/ticket/save",
            "{'subject':'Down','level':2,'message':'Nothing loads'}",
            "fails: There are other unresolved tickets");
        row("getInviteData", "", "user GET /user/invite/fetch", "",
            "NELMODEMO of 1 codes, V2InviteStat(totalInviteeCount: 3, validInviteeCount: 0, totalCommission: "
            "900, "
            "pendingCommission: 300, commissionRate: 10, commissionBalance: 300)");
        row("generateInviteCode", "", "user GET /user/invite/save", "", "3 codes");
        // The page size is sent under both spellings, and the target is compared as a whole, so
        // dropping either one or changing their order fails the row.
        row("getInviteDetails", "", "user GET /user/invite/details?current=1&pageSize=50&page_size=50", "",
            "12: 150, 150, 300");
        // The expected order is not that of the trade numbers: the one ending in 3 stands between
        // those ending in 2 and 1.
        row("getOrders", "", "user GET /user/order/fetch", "",
            "2024010112000002 year_price, 2024010112000003 reset_price, 2024010112000001 month_price");
        row("getOrderDetail", "", "user GET /user/order/detail?trade_no=2024010112000002", "",
            "2024010112000002 year_price status 0 plan 107374182400 B");
        row("getOrderDetail of an odd number", "", "user GET /user/order/detail?trade_no=a%2Bb%20c", "",
            "fails: Order does not exist");
        row("createOrder", "no pending order", "user POST /user/order/save",
            "{'plan_id':1,'period':'month_price'}", "pending order of plan 1");
        row("createOrder (beside a pending one)", "", "user POST /user/order/save",
            "{'plan_id':1,'period':'month_price'}",
            "fails: You have an unpaid or pending order, please try again later or cancel it");
        row("checkoutOrder", "", "user POST /user/order/checkout",
            "{'trade_no':'2024010112000002','method':1}", "open /pay?trade_no=2024010112000002");
        row("checkoutOrder by balance", "", "user POST /user/order/checkout",
            "{'trade_no':'2024010112000002','method':0}", "fails: Payment method is not available");
        row("cancelOrder", "", "user POST /user/order/cancel", "{'trade_no':'2024010112000002'}", "status 2");
        row("getPaymentMethods", "", "user GET /user/order/getPaymentMethod", "",
            "[V2PaymentMethod(id: 1, name: Card payment, handlingFeeFixed: 30, handlingFeePercentHundredths: "
            "300), V2PaymentMethod(id: 2, name: Credit card, handlingFeeFixed: 0, "
            "handlingFeePercentHundredths: "
            "0), V2PaymentMethod(id: 3, name: WeChat Pay, handlingFeeFixed: 0, handlingFeePercentHundredths: "
            "0), "
            "V2PaymentMethod(id: 4, name: Alipay, handlingFeeFixed: 0, handlingFeePercentHundredths: 0)]");
        // The version given to the client, 1.0.0, appears nowhere in the expected request.
        row("checkAppVersion", "", "guest GET /client/app/getVersion?token=demo-subscription-token", "",
            "none");
    }
    void requestAndStockAnswer() {
        QFETCH(QString, operation);
        QFETCH(QString, preparation);
        QFETCH(QString, request);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        // The prefix shows that the client keeps the path of its base address when it adds an
        // endpoint.
        test::StandinPanelFixture panel(standin_panel::demoPanelData(),
                                        {.prefix = QStringLiteral("/api/v1")});
        prepare(preparation, panel);
        test::PanelClientWorld world({panel.base()});
        V2boardClient client(world.api);
        // Signs in for guest operations too, so that a token sent where none belongs would be
        // noticed. The sign-in must leave no login request in the journal, or the login row would
        // count two.
        Call call{client, panel, panel.signIn(kDemoEmail)};

        // A row "operation (case)" runs the operation.
        QCOMPARE(outcomeOf(operation.section(QStringLiteral(" ("), 0, 0), call), outcome);

        // Splits "user GET /user/ticket/fetch?id=1" into who, method and target. A target must
        // therefore hold no bare space; one inside a value is written %20.
        const QStringList parts = request.split(u' ');
        const QString target = parts[2];
        const QString path = target.section(u'?', 0, 0);
        // Exactly one request: a repeated call fails here. The journal is asked by the path
        // without prefix and query. A failed comparison ends the test, so the entry fetched next
        // is known to exist.
        QCOMPARE(panel.journal().count(parts[1].toLatin1(), path), 1);
        const standin_panel::JournalEntry sent = *panel.journal().last(path);
        // Compares the raw target, so the prefix, the order of the query members and their percent
        // encoding all count.
        QCOMPARE(QString::fromLatin1(sent.target), QStringLiteral("/api/v1") + target);
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent.header("Content-Language"), QByteArray("en-US"));
        // For a guest call the header has to be absent, not just empty.
        QCOMPARE(sent.hasHeader("Authorization"), parts[0] == u"user");
        if (parts[0] == u"user") {
            // The header holds the bare token, with no scheme word before it.
            QCOMPARE(sent.header("Authorization"), call.token.toUtf8());
        }
        // The same members in the same order with the same JSON types (a number is no text).
        QCOMPARE(serializeJson(sent.jsonBody()),
                 body.isEmpty() ? QByteArray("null") : serializeJson(parseJson(body)));
    }

    // Rows have names of their own here, since one operation is run with many answers. The path
    // has to be the endpoint that the operation calls, or the queued answer is not used and the
    // stock one is judged instead.
    void replacedAnswer_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("outcome");
        const auto row = [](const char* name, const char* operation, const char* path, const char* answer,
                            const char* outcome) {
            QTest::newRow(name) << QString::fromUtf8(operation) << QString::fromUtf8(path) << test::q(answer)
                                << QString::fromUtf8(outcome);
        };
        // Three cases of login: data that is null is an invalid response, while an object without
        // auth_data, or with an empty one, is a missing token.
        row("login, data null", "login", "/passport/auth/login", "{'data':null}",
            "fails: Invalid login response");
        row("login, no token", "login", "/passport/auth/login", "{'data':{}}", "fails: Missing auth_data");
        row("login, empty token", "login", "/passport/auth/login", "{'data':{'auth_data':''}}",
            "fails: Missing auth_data");
        // Data without a token is no plain failure here: the account exists, so the text sends the
        // user to log in.
        row("register, account without token", "register with invite", "/passport/auth/register",
            "{'data':true}", "fails: Registration successful. Please go back to log in.");
        row("reset refused without message", "resetPasswordWithEmailCode", "/passport/auth/forget",
            "{'status':'fail'}", "fails: Reset failed");
        // A status of false is not the text 'fail', so the client takes the answer as success and
        // ignores the message. The panel did not process the request, hence the old password.
        row("reset compares any status", "resetPasswordWithEmailCode", "/passport/auth/forget",
            "{'status':false,'message':'x'}", "password123");
        row("subscription, data not an object", "getSubscribe", "/user/getSubscribe", "{'data':[]}",
            "fails: Invalid subscribe response");
        row("subscription without address", "getSubscribe", "/user/getSubscribe", "{'data':{'email':'a'}}",
            "fails: No subscribe_url");
        row("account, data not an object", "getUserInfo", "/user/info", "{'data':'x'}",
            "fails: Invalid user info response");
        row("password change refused without message", "changePassword", "/user/changePassword",
            "{'status':'fail'}", "fails: Failed to change password");
        // Unlike the reset, this operation fails on a status that is not a text, and with the
        // general failure text.
        row("password change, status not a text", "changePassword", "/user/changePassword", "{'status':1}",
            "fails: Something went wrong, please try again later.");
        // The 5 is skipped without failing the list. The missing traffic prints as -1, the price
        // of 0 stays 0, and the missing content leaves the text ending in ", ".
        row("plans, non-objects skipped", "getPlans", "/user/plan/fetch",
            "{'data':[{'id':1,'month_price':0},5]}", "1: -1 B, month 0, ");
        // The id '2' is read as 2, and the plan with id [3] is dropped. The doubled comma is the
        // first plan's empty content followed by the separator.
        row("plans, an id as text read, one that does not read left out", "getPlans", "/user/plan/fetch",
            "{'data':[{'id':1},{'id':'2'},{'id':[3]}]}", "1: -1 B, month -1, , 2: -1 B, month -1, ");
        row("tickets, no array", "getTickets", "/user/ticket/fetch", "{'data':{}}", "");
        // The id printed is the answer's 7, not the 1 asked for. A message of type 1 is not the
        // user's own.
        row("ticket as the first of an array", "getTicket", "/user/ticket/fetch",
            "{'data':[{'id':7,'message':[{'type':1}]}]}", "7 mine: no");
        row("ticket, empty array", "getTicket", "/user/ticket/fetch", "{'data':[]}",
            "fails: Invalid ticket detail response");
        row("reply refused", "replyTicket", "/user/ticket/reply", "{'status':'fail'}",
            "fails: Failed to reply");
        row("close refused", "closeTicket", "/user/ticket/close", "{'status':'fail'}",
            "fails: Failed to close ticket");
        // The message is the number 5, and it still reaches the user, as "5".
        row("create refused, message in its text form", "createTicket", "/user/ticket/save",
            "{'status':'fail','message':5}", "fails: 5");
        row("invites, data null", "getInviteData", "/user/invite/fetch", "{'data':null}",
            "fails: Invalid invite response");
        // Here data is the list itself, and the amount given as the text '9' is read as a number.
        row("invitees as a bare list", "getInviteDetails", "/user/invite/details",
            "{'data':[{'user_email':'x@y','get_amount':'9'}]}", "1: x@y 9");
        // The order created at 3 comes before the one created at 1, and the 5 between them is
        // skipped. The numeric cycle 5 reads as onetime_price; the order without a cycle leaves a
        // trailing space.
        row("orders sorted newest first", "getOrders", "/user/order/fetch",
            "{'data':[{'trade_no':'a','created_at':1},5,{'trade_no':'b','created_at':3,'cycle':5}]}",
            "b onetime_price, a ");
        row("order detail, data not an object", "getOrderDetail", "/user/order/detail", "{'data':false}",
            "fails: Invalid order detail response");
        row("new order, number as trade number", "createOrder", "/user/order/save", "{'data':12345}",
            "trade number 12345");
        row("new order without trade number", "createOrder", "/user/order/save", "{}",
            "fails: No trade_no returned");
        // The '<' must not make the client treat the content as markup. The \\n reaches the JSON
        // as an escaped line break and is printed as '|'.
        row("plan content without markup kept", "getPlans", "/user/plan/fetch",
            "{'data':[{'id':1,'content':'a < b\\n- c'}]}", "1: -1 B, month -1, a < b|- c");
        // When data is an object, its own type decides: 1 opens a page, 2 shows the payload and 0
        // means paid, even with no data beside it.
        row("checkout nested, type 1", "checkoutOrder by balance", "/user/order/checkout",
            "{'data':{'type':1,'data':'https://pay.example.org/x'}}", "open https://pay.example.org/x");
        row("checkout nested, type 2", "checkoutOrder by balance", "/user/order/checkout",
            "{'data':{'type':2,'data':'Transfer it'}}", "show Transfer it");
        row("checkout nested, type 0", "checkoutOrder by balance", "/user/order/checkout",
            "{'data':{'type':0}}", "paid");
        // Opening needs an address, so an empty one is a failure, and its text shows the whole
        // object.
        row("checkout nested, type 1 without its page", "checkoutOrder by balance", "/user/order/checkout",
            "{'data':{'type':1,'data':''}}", "fails: Unexpected checkout response: {type: 1, data: }");
        row("checkout nested, unknown type", "checkoutOrder by balance", "/user/order/checkout",
            "{'data':{'type':5,'data':'x'}}", "fails: Unexpected checkout response: {type: 5, data: x}");
        row("checkout object without type", "checkoutOrder by balance", "/user/order/checkout",
            "{'data':{'data':'x'}}", "show x");
        // With no type at all the value decides: 1 is paid, a web address is opened, and an
        // address of another scheme is shown as it is.
        row("checkout 1", "checkoutOrder by balance", "/user/order/checkout", "{'data':1}", "paid");
        row("checkout address", "checkoutOrder by balance", "/user/order/checkout", "{'data':'https://pay'}",
            "open https://pay");
        row("checkout address of another scheme", "checkoutOrder by balance", "/user/order/checkout",
            "{'data':'alipays://x'}", "show alipays://x");
        // A type given as text is read as its number, so '-1' with true counts as paid.
        row("checkout type as text", "checkoutOrder by balance", "/user/order/checkout",
            "{'type':'-1','data':true}", "paid");
        // Type 0 beside an empty payload fails, whereas type 0 inside a data object means paid.
        // The failure text ends at the colon because there is nothing to show after it.
        row("checkout type 0 without payload", "checkoutOrder by balance", "/user/order/checkout",
            "{'type':0,'data':''}", "fails: Unexpected checkout response:");
        row("checkout unknown type", "checkoutOrder by balance", "/user/order/checkout",
            "{'type':3,'data':'x'}", "fails: Unexpected checkout response: x");
        row("checkout false", "checkoutOrder by balance", "/user/order/checkout", "{'data':false}",
            "fails: Unexpected checkout response: false");
        row("checkout empty text", "checkoutOrder by balance", "/user/order/checkout", "{'data':''}",
            "fails: Unexpected checkout response:");
        row("cancel refused by data false", "cancelOrder", "/user/order/cancel", "{'data':false}",
            "fails: Failed to cancel order");
        // Unlike a plan, a payment method whose id does not read is kept, with id 0, an empty name
        // and no fees.
        row("payment ids as texts", "getPaymentMethods", "/user/order/getPaymentMethod",
            "{'data':[{'id':'2','name':'Card'},{'id':'x'}]}",
            "[V2PaymentMethod(id: 2, name: Card, handlingFeeFixed: 0, handlingFeePercentHundredths: 0), "
            "V2PaymentMethod(id: 0, name: , handlingFeeFixed: 0, handlingFeePercentHundredths: 0)]");
    }
    void replacedAnswer() {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(QString, outcome);
        test::StandinPanelFixture panel;
        // Queued before the sign-in below, which must not use it up: in the login rows the answer
        // is meant for the operation's own request.
        panel.faults().queue(path, Fault{.body = answer});
        test::PanelClientWorld world({panel.base()});
        V2boardClient client(world.api);
        Call call{client, panel, panel.signIn(kDemoEmail)};
        // The operation has a column of its own here, so its name is looked up as it stands, with
        // no case in brackets to cut off.
        QCOMPARE(outcomeOf(operation, call), outcome);
    }
};

// Runs the tests with a core application: the awaited calls need an event loop but no window
// system.
QTEST_GUILESS_MAIN(TestV2boardClient)
#include "tst_v2board_client.moc"
