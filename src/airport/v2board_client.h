#pragma once

// The application's speaker of the provider panel's HTTP API. A screen or operation makes a client,
// calls one operation and drops it; what clients share lives in PanelApi (by default the process's).
//
// Failures: the panel's refusal of the session token (401 or 403 to a user call) throws
// AirportSessionExpiredError, whose wording is empty, after starting the session's sign-out once;
// every other failure on the way or by status passes on as PanelTransportError (a NetworkError: the
// error wording gives the panel's own message or the sentence for its kind); answers that cannot be
// used throw MessageError with the operation's own text, and members of the wrong kind JsonError.
// describeErrorForUser words them all.

#include "airport/panel_request.h"
#include "airport/v2_account_records.h"
#include "airport/v2_invite_records.h"
#include "airport/v2_order_records.h"
#include "airport/v2_plan_records.h"
#include "airport/v2_subscribe_data.h"
#include "airport/v2_ticket_records.h"
#include "common/app_errors.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <exception>
#include <optional>

namespace nelmo {

class PanelApi;

// The panel created the account but gave no token: the form signs in with the same credentials.
class RegisteredWithoutTokenError : public MessageError {
public:
    RegisteredWithoutTokenError()
        : MessageError(QStringLiteral("Registration successful. Please go back to log in.")) {}
};

// The outcome of a version check: at most one of them is set; neither when the application is up to
// date. The failure is worded for the user by describeErrorForUser.
struct AppVersionCheck {
    std::exception_ptr error;
    std::optional<V2AppVersionInfo> info;
};

class V2boardClient {
public:
    // `api` must outlive the client.
    explicit V2boardClient(PanelApi& api);
    V2boardClient();

    // Guest calls (no "Authorization").
    //
    // The session token of the account.
    QCoro::Task<QString> login(QString email, QString password);
    // The session token of the new account; RegisteredWithoutTokenError when the panel gives none. The
    // invite code is sent trimmed, and only when that leaves a text.
    QCoro::Task<QString> register_(QString email, QString password, QString inviteCode = {});
    QCoro::Task<void> sendEmailCode(QString email);
    QCoro::Task<void> resetPasswordWithEmailCode(QString email, qint64 emailCode, QString password);

    // User calls (the session token as "Authorization").
    //
    // Tells the panel the session ends; failures on the way or by status are ignored.
    QCoro::Task<void> logout(QString token);
    QCoro::Task<V2SubscribeData> getSubscribe(QString token);
    QCoro::Task<V2UserInfo> getUserInfo(QString token);
    QCoro::Task<void> changePassword(QString token, QString newPassword, QString oldPassword);
    QCoro::Task<QList<V2PlanData>> getPlans(QString token);
    QCoro::Task<QList<V2Ticket>> getTickets(QString token);
    QCoro::Task<V2TicketDetail> getTicket(QString token, qint64 id);
    QCoro::Task<void> replyTicket(QString token, qint64 id, QString message);
    QCoro::Task<void> closeTicket(QString token, qint64 id);
    QCoro::Task<void> createTicket(QString token, qint64 level, QString message, QString subject);
    QCoro::Task<V2InviteData> getInviteData(QString token);
    // Asks the panel for a new invite code (a new account has none).
    QCoro::Task<void> generateInviteCode(QString token);
    // The newest 50 records: a stock panel pages by "page_size", others by "pageSize"; both are sent.
    QCoro::Task<QList<V2InviteRecord>> getInviteDetails(QString token);
    // Newest first.
    QCoro::Task<QList<V2OrderItem>> getOrders(QString token);
    QCoro::Task<V2OrderItem> getOrderDetail(QString token, QString tradeNo);
    // The trade number of the new order.
    QCoro::Task<QString> createOrder(QString token, QString period, qint64 planId);
    // What the user does next (readCheckoutAnswer); CheckoutNeedsWebPanelError for a card form.
    QCoro::Task<CheckoutOutcome> checkoutOrder(QString token, qint64 method, QString tradeNo);
    QCoro::Task<void> cancelOrder(QString token, QString tradeNo);
    QCoro::Task<QList<V2PaymentMethod>> getPaymentMethods(QString token);

    // Whether the panel publishes a version newer than `runningVersion` (a version label, without a
    // build suffix), asked with the subscription token; never fails. A refusal here ends no session. An
    // answer that publishes no version for this platform (a stock panel publishes none for Linux) means
    // nothing newer; the panel's body then goes to the log, never into the result.
    QCoro::Task<AppVersionCheck> checkAppVersion(QString subscriptionToken, QString runningVersion);

private:
    // The request sent; a refused session token becomes AirportSessionExpiredError.
    QCoro::Task<PanelAnswer> call(PanelRequest request);

    PanelApi& m_api;
};

} // namespace nelmo
