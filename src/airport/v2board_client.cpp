/*
 * Turns each account operation into a panel request and its answer into a record, a text or an
 * exception. Requests go through call(), which reports a refused token to the session, except for
 * logout and checkAppVersion, which use PanelApi directly. Operations whose answer may report a
 * failure despite status 200 pass it to checkStatus, and lists go through decodeList, which leaves
 * out records it cannot read. checkAppVersion differs from the others in handing failures back
 * inside its result instead of throwing them.
 */
#include "airport/v2board_client.h"

#include "airport/panel_api.h"
#include "airport/panel_readers.h"
#include "airport/panel_transport_error.h"
#include "common/common_print.h"
#include "common/versions.h"

#include <algorithm>

namespace nelmo {

namespace {

// Of a refusal's body, the log keeps this much: enough to see what the panel said.
constexpr qsizetype kLoggedBodyLength = 512;

// Leaves authorization unset, which is how call() knows that a 401 or 403 here, for instance on a
// login, does not concern a session.
PanelRequest guestPost(const QString& path, json::object body) {
    return {.method = PanelMethod::post, .path = path, .body = std::move(body)};
}

// The token goes into authorization exactly as given, with nothing put before it. call() later
// reads it back from there to tell the session which token was refused.
PanelRequest userGet(const QString& path, const QString& token,
                     QList<std::pair<QString, QString>> query = {}) {
    return {.method = PanelMethod::get, .path = path, .query = std::move(query), .authorization = token};
}

PanelRequest userPost(const QString& path, const QString& token, json::object body) {
    return {.method = PanelMethod::post, .path = path, .body = std::move(body), .authorization = token};
}

// How strictly an operation reads the "status" and "message" of an answer that may report a failure
// with status 200.
struct StatusRule {
    // Otherwise any value is compared with "fail".
    bool statusMustBeText = true;
    // Otherwise the text form of any value is the message.
    bool messageMustBeText = false;
};

// The answer's "message", or the fallback without one.
QString failureText(const PanelAnswer& answer, const QString& fallback, StatusRule rule) {
    // A null message means the fallback is used. With messageMustBeText a message of another kind
    // raises the reading error from strictText in place of the failure itself.
    const json::value& message = answer.member("message");
    if (message.is_null()) {
        return fallback;
    }
    return rule.messageMustBeText ? strictText(message) : textForm(message);
}

// Throws the answer's failure when its "status" is "fail" (or `failed` holds for it).
void checkStatus(const PanelAnswer& answer, const QString& fallback, StatusRule rule, bool failed = false) {
    const json::value& status = answer.member("status");
    if (rule.statusMustBeText) {
        // Called only for its exception; the text is not used. It runs before the failure test, so
        // a status of the wrong kind fails the operation even when nothing else reports a failure.
        strictText(status);
    }
    // Only the exact text "fail" counts, under either rule. The failed flag lets a caller add a
    // sign of its own, as cancelOrder does.
    if (failed || (status.is_string() && status.get_string() == "fail")) {
        throw MessageError(failureText(answer, fallback, rule));
    }
}

// The elements that read; one that does not is left out with a line in the log, so one odd record does
// not take the whole page with it.
template <class T>
QList<T> decodeList(const json::value& data) {
    QList<T> items;
    // Data that is not an array, null included, gives an empty list and no error, so callers
    // cannot tell it from a panel with nothing to list.
    if (!data.is_array()) {
        return items;
    }
    for (const json::value& element : data.get_array()) {
        // An element of another kind than object is skipped without a log line.
        if (!element.is_object()) {
            continue;
        }
        try {
            // The element is appended only once it has been read completely. Only JsonError is
            // caught; another exception ends the whole list.
            items.append(Codec<T>::fromJson(element));
        } catch (const JsonError& error) {
            commonPrint().log(
                QStringLiteral("panel: a record of a list left out: %1").arg(QString::fromUtf8(error.what())),
                LogLevel::warning);
        }
    }
    return items;
}

// The reference returned points into the argument, so the answer has to outlive it. Several
// callers ignore the result and use the call purely as a check before they read the record.
const json::object& objectOr(const json::value& data, const QString& failure) {
    if (!data.is_object()) {
        throw MessageError(failure);
    }
    return data.get_object();
}

// The session token in "data.auth_data", none when missing or empty.
std::optional<QString> authData(const json::object& data) {
    QString token = strictText(memberOf(data, "auth_data"));
    return token.isEmpty() ? std::nullopt : std::optional<QString>(std::move(token));
}

// The panel's own words go to the log, cut to a readable length, and nowhere else.
void logVersionAnswer(const QString& what, const PanelAnswer& answer) {
    commonPrint().log(
        QStringLiteral("check update: %1: %2").arg(what, printedText(answer.body).left(kLoggedBodyLength)),
        LogLevel::info);
}

// "v1.2.3+4" gives "1.2.3": the build suffix of a published version names no newer release.
QString comparableVersion(QString published) {
    return published.remove(u'v').section(u'+', 0, 0);
}

} // namespace

V2boardClient::V2boardClient(PanelApi& api)
    : m_api(api) {}

V2boardClient::V2boardClient()
    : V2boardClient(PanelApi::instance()) {}

QCoro::Task<PanelAnswer> V2boardClient::call(PanelRequest request) {
    // Copied before the request is moved away below; the handler still needs the token then.
    const std::optional<QString> token = request.authorization;
    try {
        auto sending = m_api.send(std::move(request));
        co_return co_await sending;
    } catch (const PanelTransportError& failure) {
        // Only a request that carried a token can end the session. Any other failure, such as a
        // 500 or a 403 for a guest request, is rethrown unchanged.
        if (token && (failure.status() == 401 || failure.status() == 403)) {
            // The session is told the token this request carried, and it is told before the
            // exception leaves, so it already knows of the refusal when the caller handles the
            // error.
            m_api.session().refused(*token);
            throw AirportSessionExpiredError();
        }
        throw;
    }
}

QCoro::Task<QString> V2boardClient::login(QString email, QString password) {
    auto calling = call(guestPost(QStringLiteral("/passport/auth/login"),
                                  {{"email", toJsonString(email)}, {"password", toJsonString(password)}}));
    const PanelAnswer answer = co_await calling;
    // Two failures are kept apart: data that is not an object is an invalid response, while an
    // object without a usable token is reported as missing auth_data.
    const std::optional<QString> token =
        authData(objectOr(answer.data(), QStringLiteral("Invalid login response")));
    if (!token) {
        throw MessageError(QStringLiteral("Missing auth_data"));
    }
    co_return *token;
}

QCoro::Task<QString> V2boardClient::register_(QString email, QString password, QString inviteCode) {
    json::object body{{"email", toJsonString(email)}, {"password", toJsonString(password)}};
    // A blank code is left out of the body altogether rather than sent as an empty text.
    if (const QString code = inviteCode.trimmed(); !code.isEmpty()) {
        body["invite_code"] = toJsonString(code);
    }
    auto calling = call(guestPost(QStringLiteral("/passport/auth/register"), std::move(body)));
    const PanelAnswer answer = co_await calling;
    const json::value& data = answer.data();
    // By now the panel has accepted the request, so data of any odd shape is treated like a
    // missing token and reported with an error type of its own, not as an invalid response.
    const std::optional<QString> token = data.is_object() ? authData(data.get_object()) : std::nullopt;
    if (!token) {
        throw RegisteredWithoutTokenError();
    }
    co_return *token;
}

QCoro::Task<void> V2boardClient::sendEmailCode(QString email) {
    auto calling =
        call(guestPost(QStringLiteral("/passport/comm/sendEmailVerify"), {{"email", toJsonString(email)}}));
    // The content of the answer is not looked at; a failure shows only as an exception from
    // call().
    co_await calling;
}

QCoro::Task<void> V2boardClient::resetPasswordWithEmailCode(QString email, qint64 emailCode,
                                                            QString password) {
    auto calling = call(guestPost(
        QStringLiteral("/passport/auth/forget"),
        {{"email", toJsonString(email)}, {"password", toJsonString(password)}, {"email_code", emailCode}}));
    const PanelAnswer answer = co_await calling;
    // The status may be of any kind here: a status of 1 passes, where the stricter rule of
    // changePassword would reject it. Only "fail" raises the error.
    checkStatus(answer, QStringLiteral("Reset failed"), {.statusMustBeText = false});
}

QCoro::Task<void> V2boardClient::logout(QString token) {
    // Ends normally when the panel cannot be reached or refuses the token, so a caller can go on
    // to drop its session. Only PanelTransportError is swallowed; other exceptions still come out.
    try {
        // Straight to the panel: a refusal here is the end of the session already under way.
        auto sending = m_api.send(userGet(QStringLiteral("/user/logout"), token));
        co_await sending;
    } catch (const PanelTransportError&) {
    }
}

QCoro::Task<V2SubscribeData> V2boardClient::getSubscribe(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/getSubscribe"), token));
    const PanelAnswer answer = co_await calling;
    // Checked first because V2SubscribeData::fromJson expects an object. That function then makes
    // its own demand, a non-empty subscription address.
    objectOr(answer.data(), QStringLiteral("Invalid subscribe response"));
    co_return V2SubscribeData::fromJson(answer.data());
}

QCoro::Task<V2UserInfo> V2boardClient::getUserInfo(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/info"), token));
    const PanelAnswer answer = co_await calling;
    objectOr(answer.data(), QStringLiteral("Invalid user info response"));
    co_return recordFromJson<V2UserInfo>(answer.data());
}

// The new password comes before the old one. Both are QString, so arguments in the wrong order
// still compile.
QCoro::Task<void> V2boardClient::changePassword(QString token, QString newPassword, QString oldPassword) {
    auto calling = call(
        userPost(QStringLiteral("/user/changePassword"), token,
                 {{"old_password", toJsonString(oldPassword)}, {"new_password", toJsonString(newPassword)}}));
    const PanelAnswer answer = co_await calling;
    checkStatus(answer, QStringLiteral("Failed to change password"), {.messageMustBeText = true});
}

QCoro::Task<QList<V2PlanData>> V2boardClient::getPlans(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/plan/fetch"), token));
    const PanelAnswer answer = co_await calling;
    // A plan whose id does not read fails its own record and is left out here, while the other
    // plans stay.
    co_return decodeList<V2PlanData>(answer.data());
}

QCoro::Task<QList<V2Ticket>> V2boardClient::getTickets(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/ticket/fetch"), token));
    const PanelAnswer answer = co_await calling;
    co_return decodeList<V2Ticket>(answer.data());
}

QCoro::Task<V2TicketDetail> V2boardClient::getTicket(QString token, qint64 id) {
    // The same path as getTickets; the id in the query is what asks for a single ticket with its
    // messages.
    auto calling = call(
        userGet(QStringLiteral("/user/ticket/fetch"), token, {{QStringLiteral("id"), QString::number(id)}}));
    const PanelAnswer answer = co_await calling;
    const json::value& data = answer.data();
    if (data.is_object()) {
        co_return V2TicketDetail::fromJson(data);
    }
    // Some answers wrap the ticket in a list. Only the first element is used, and an empty list or
    // a first element of another kind falls through to the exception.
    if (data.is_array() && !data.get_array().empty() && data.get_array().front().is_object()) {
        co_return V2TicketDetail::fromJson(data.get_array().front());
    }
    throw MessageError(QStringLiteral("Invalid ticket detail response"));
}

QCoro::Task<void> V2boardClient::replyTicket(QString token, qint64 id, QString message) {
    auto calling = call(userPost(QStringLiteral("/user/ticket/reply"), token,
                                 {{"id", id}, {"message", toJsonString(message)}}));
    const PanelAnswer answer = co_await calling;
    // The default rule applies to the ticket operations: the status has to be text, while a
    // message of any kind is turned into text.
    checkStatus(answer, QStringLiteral("Failed to reply"), {});
}

QCoro::Task<void> V2boardClient::closeTicket(QString token, qint64 id) {
    auto calling = call(userPost(QStringLiteral("/user/ticket/close"), token, {{"id", id}}));
    const PanelAnswer answer = co_await calling;
    checkStatus(answer, QStringLiteral("Failed to close ticket"), {});
}

// The message comes before the subject, the reverse of their order in the body below. Both are
// QString, so a swap would go unnoticed by the compiler.
QCoro::Task<void> V2boardClient::createTicket(QString token, qint64 level, QString message, QString subject) {
    auto calling = call(
        userPost(QStringLiteral("/user/ticket/save"), token,
                 {{"subject", toJsonString(subject)}, {"level", level}, {"message", toJsonString(message)}}));
    const PanelAnswer answer = co_await calling;
    checkStatus(answer, QStringLiteral("Failed to create ticket"), {});
}

QCoro::Task<V2InviteData> V2boardClient::getInviteData(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/invite/fetch"), token));
    const PanelAnswer answer = co_await calling;
    objectOr(answer.data(), QStringLiteral("Invalid invite response"));
    co_return V2InviteData::fromJson(answer.data());
}

// Sent as a GET without a body. As with sendEmailCode, the answer is not read, so success means
// only that call() did not throw.
QCoro::Task<void> V2boardClient::generateInviteCode(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/invite/save"), token));
    co_await calling;
}

QCoro::Task<QList<V2InviteRecord>> V2boardClient::getInviteDetails(QString token) {
    // Asks for the first page of 50 records and no further page. The page size is sent under two
    // spellings, so that a panel knowing either one finds it.
    auto calling = call(userGet(QStringLiteral("/user/invite/details"), token,
                                {{QStringLiteral("current"), QStringLiteral("1")},
                                 {QStringLiteral("pageSize"), QStringLiteral("50")},
                                 {QStringLiteral("page_size"), QStringLiteral("50")}}));
    const PanelAnswer answer = co_await calling;
    const json::value& data = answer.data();
    // The list is either the data itself or sits one level deeper, in the "data" of a page object.
    // decodeList turns anything else into an empty list.
    co_return decodeList<V2InviteRecord>(data.is_object() ? memberOf(data.get_object(), "data") : data);
}

QCoro::Task<QList<V2OrderItem>> V2boardClient::getOrders(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/order/fetch"), token));
    const PanelAnswer answer = co_await calling;
    QList<V2OrderItem> orders = decodeList<V2OrderItem>(answer.data());
    // Newest first, whatever order the panel used. std::sort is not stable, so orders created in
    // the same second have no fixed order among themselves.
    std::sort(orders.begin(), orders.end(),
              [](const V2OrderItem& a, const V2OrderItem& b) { return a.createdAt > b.createdAt; });
    co_return orders;
}

QCoro::Task<V2OrderItem> V2boardClient::getOrderDetail(QString token, QString tradeNo) {
    auto calling =
        call(userGet(QStringLiteral("/user/order/detail"), token, {{QStringLiteral("trade_no"), tradeNo}}));
    const PanelAnswer answer = co_await calling;
    objectOr(answer.data(), QStringLiteral("Invalid order detail response"));
    co_return V2OrderItem::fromJson(answer.data());
}

QCoro::Task<QString> V2boardClient::createOrder(QString token, QString period, qint64 planId) {
    auto calling = call(userPost(QStringLiteral("/user/order/save"), token,
                                 {{"plan_id", planId}, {"period", toJsonString(period)}}));
    const PanelAnswer answer = co_await calling;
    // Tested before the conversion to text, so that a missing value cannot pass for a trade
    // number. The text returned is what getOrderDetail, checkoutOrder and cancelOrder take as
    // tradeNo.
    if (answer.data().is_null()) {
        throw MessageError(QStringLiteral("No trade_no returned"));
    }
    co_return textForm(answer.data());
}

QCoro::Task<CheckoutOutcome> V2boardClient::checkoutOrder(QString token, qint64 method, QString tradeNo) {
    auto calling = call(userPost(QStringLiteral("/user/order/checkout"), token,
                                 {{"trade_no", toJsonString(tradeNo)}, {"method", method}}));
    const PanelAnswer answer = co_await calling;
    // Takes the whole body rather than data(), because the stock form puts the type beside the
    // data and it would be lost otherwise.
    co_return readCheckoutAnswer(answer.body);
}

QCoro::Task<void> V2boardClient::cancelOrder(QString token, QString tradeNo) {
    auto calling =
        call(userPost(QStringLiteral("/user/order/cancel"), token, {{"trade_no", toJsonString(tradeNo)}}));
    const PanelAnswer answer = co_await calling;
    const json::value& data = answer.data();
    // A data of exactly false is a failure even when the status does not say so. Null, 0 or a
    // missing data is not, and leaves the decision to the status.
    checkStatus(answer, QStringLiteral("Failed to cancel order"), {.messageMustBeText = true},
                data.is_bool() && !data.get_bool());
}

QCoro::Task<QList<V2PaymentMethod>> V2boardClient::getPaymentMethods(QString token) {
    auto calling = call(userGet(QStringLiteral("/user/order/getPaymentMethod"), token));
    const PanelAnswer answer = co_await calling;
    co_return decodeList<V2PaymentMethod>(answer.data());
}

QCoro::Task<AppVersionCheck> V2boardClient::checkAppVersion(QString subscriptionToken,
                                                            QString runningVersion) {
    // Declared outside the try block so that both handlers can store their exception here and the
    // function has one place to return it from.
    std::exception_ptr failure;
    try {
        // Goes past call(): the subscription token travels in the query, not as authorization, so
        // a refusal here does not end the user's session.
        auto sending = m_api.send({.method = PanelMethod::get,
                                   .path = QStringLiteral("/client/app/getVersion"),
                                   .query = {{QStringLiteral("token"), subscriptionToken}}});
        const PanelAnswer answer = co_await sending;
        const json::value& data = answer.data();
        // The panel's own text stays out of these: it may echo the address, token and all.
        if (!data.is_object()) {
            logVersionAnswer(QStringLiteral("unexpected version answer"), answer);
            // Thrown inside the try block, so it reaches the caller as the result's error, with
            // the panel's answer only in the log.
            throw MessageError(QStringLiteral("Unexpected response from the panel"));
        }
        std::optional<V2AppVersionInfo> info = V2AppVersionInfo::fromPlatformJson(data);
        if (!info) {
            logVersionAnswer(QStringLiteral("no version published for this platform"), answer);
            // Neither info nor error is set, the same result as for an app that is up to date;
            // only the log line tells the two apart.
            co_return AppVersionCheck{};
        }
        int newer = 0;
        try {
            newer = compareVersions(comparableVersion(info->version), runningVersion);
        } catch (const std::invalid_argument& error) {
            // Gives an unreadable version number the error type FormatError. The outer catch-all
            // picks it up and puts it in the result.
            throw FormatError(QString::fromUtf8(error.what()));
        }
        // info is kept only for a strictly newer version. A published "v1.2.3+4" against a running
        // 1.2.3 compares as equal and gives none.
        co_return AppVersionCheck{.info = newer > 0 ? std::move(info) : std::nullopt};
    } catch (const PanelTransportError& error) {
        // A status of 0 means no HTTP answer was received, so both the status and the body are
        // logged as "null".
        const QString status = error.status() ? QString::number(error.status()) : QStringLiteral("null");
        const QString body = error.status() ? QString::fromUtf8(error.responseBody()).left(kLoggedBodyLength)
                                            : QStringLiteral("null");
        commonPrint().log(QStringLiteral("check update HTTP %1: %2").arg(status, body), LogLevel::warning);
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached only after a failure. Callers have to look at error before they take an empty info
    // to mean that there is no update.
    co_return AppVersionCheck{.error = failure};
}

} // namespace nelmo
