#pragma once

// The records a stand-in panel keeps. Their JSON is the panel's wire form (snake_case keys, amounts in
// cents, times in epoch seconds), which is also the form of a scenario file.

#include "common/record.h"

#include <QStringList>
#include <optional>

namespace nelmo::standin_panel {

// A scenario's time: epoch seconds, or a text relative to when the file is read ("now", "now+30d",
// "now-2h"; units s, m, h and d), so a dataset with "expires in 30 days" stays true.
qint64 readScenarioTime(const json::value& value);
std::optional<qint64> readOptionalScenarioTime(const json::value& value);

struct Account {
    qint64 id = 0;
    QString email;
    QString password;
    std::optional<qint64> planId; // none: no plan
    qint64 upload = 0;            // bytes
    qint64 download = 0;
    qint64 transferEnable = 0;       // the quota in bytes
    std::optional<qint64> expiredAt; // none: never
    std::optional<qint64> resetDay;  // days until the traffic resets, 0 = today
    QString token;                   // the subscription token
    qint64 balance = 0;              // cents
    qint64 commissionBalance = 0;

    bool operator==(const Account&) const = default;
    static constexpr auto describe() {
        return record<Account>(
            "Account", field("id", &Account::id), field("email", &Account::email),
            field("password", &Account::password), field("planId", &Account::planId).key("plan_id"),
            field("upload", &Account::upload).key("u"), field("download", &Account::download).key("d"),
            field("transferEnable", &Account::transferEnable).key("transfer_enable"),
            field("expiredAt", &Account::expiredAt).key("expired_at").readWith(readOptionalScenarioTime),
            field("resetDay", &Account::resetDay).key("reset_day"), field("token", &Account::token),
            field("balance", &Account::balance),
            field("commissionBalance", &Account::commissionBalance).key("commission_balance"));
    }
};

// The billing periods an order can name, as the panel names a plan's prices.
inline const QStringList kPeriodKeys = {QStringLiteral("month_price"),     QStringLiteral("quarter_price"),
                                        QStringLiteral("half_year_price"), QStringLiteral("year_price"),
                                        QStringLiteral("two_year_price"),  QStringLiteral("three_year_price"),
                                        QStringLiteral("onetime_price")};

struct Plan {
    qint64 id = 0;
    QString name;
    std::optional<QString> content; // one feature per line
    qint64 transferEnable = 0;      // GiB
    // Cents per period; none: not offered.
    std::optional<qint64> monthPrice;
    std::optional<qint64> quarterPrice;
    std::optional<qint64> halfYearPrice;
    std::optional<qint64> yearPrice;
    std::optional<qint64> twoYearPrice;
    std::optional<qint64> threeYearPrice;
    std::optional<qint64> onetimePrice;

    // The price of a period key of kPeriodKeys; none for a period not offered or not known.
    std::optional<qint64> price(const QString& periodKey) const;

    bool operator==(const Plan&) const = default;
    static constexpr auto describe() {
        return record<Plan>("Plan", field("id", &Plan::id), field("name", &Plan::name),
                            field("content", &Plan::content),
                            field("transferEnable", &Plan::transferEnable).key("transfer_enable"),
                            field("monthPrice", &Plan::monthPrice).key("month_price"),
                            field("quarterPrice", &Plan::quarterPrice).key("quarter_price"),
                            field("halfYearPrice", &Plan::halfYearPrice).key("half_year_price"),
                            field("yearPrice", &Plan::yearPrice).key("year_price"),
                            field("twoYearPrice", &Plan::twoYearPrice).key("two_year_price"),
                            field("threeYearPrice", &Plan::threeYearPrice).key("three_year_price"),
                            field("onetimePrice", &Plan::onetimePrice).key("onetime_price"));
    }
};

// An order's status as the panel numbers it.
enum OrderStatus : int {
    kOrderPending = 0,
    kOrderActivating = 1,
    kOrderCancelled = 2,
    kOrderCompleted = 3,
    kOrderOffset = 4
};

struct Order {
    QString tradeNo;
    qint64 userId = 0;
    qint64 planId = 0;
    QString period;         // a key of kPeriodKeys, or "reset_price" (a traffic reset of the account's plan)
    qint64 totalAmount = 0; // what is left to pay once the balance is spent
    qint64 balanceAmount = 0; // taken from the balance when the order was saved, given back on cancel
    std::optional<qint64> handlingAmount; // the payment method's fee, set at checkout
    std::optional<qint64> paymentId;
    int status = kOrderPending;
    qint64 createdAt = 0;
    std::optional<qint64> paidAt;

    bool operator==(const Order&) const = default;
    static constexpr auto describe() {
        return record<Order>(
            "Order", field("tradeNo", &Order::tradeNo).key("trade_no"),
            field("userId", &Order::userId).key("user_id"), field("planId", &Order::planId).key("plan_id"),
            field("period", &Order::period), field("totalAmount", &Order::totalAmount).key("total_amount"),
            field("balanceAmount", &Order::balanceAmount).key("balance_amount"),
            field("handlingAmount", &Order::handlingAmount).key("handling_amount"),
            field("paymentId", &Order::paymentId).key("payment_id"), field("status", &Order::status),
            field("createdAt", &Order::createdAt).key("created_at").readWith(readScenarioTime),
            field("paidAt", &Order::paidAt).key("paid_at").readWith(readOptionalScenarioTime));
    }
};

struct TicketMessage {
    qint64 id = 0;
    qint64 ticketId = 0;
    qint64 userId = 0; // the ticket's owner, or a member of the support staff
    QString message;
    qint64 createdAt = 0;

    bool operator==(const TicketMessage&) const = default;
    static constexpr auto describe() {
        return record<TicketMessage>(
            "TicketMessage", field("id", &TicketMessage::id),
            field("ticketId", &TicketMessage::ticketId).key("ticket_id"),
            field("userId", &TicketMessage::userId).key("user_id"), field("message", &TicketMessage::message),
            field("createdAt", &TicketMessage::createdAt).key("created_at").readWith(readScenarioTime));
    }
};

// A ticket's status: 0 open, 1 closed; its reply status: 1 while the user waits for the support staff.
// A stock panel keeps no time of the last reply: clients sort by `updated_at`.
struct Ticket {
    qint64 id = 0;
    qint64 userId = 0;
    QString subject;
    int level = 0;
    int status = 0;
    int replyStatus = 0;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    QList<TicketMessage> messages;

    bool operator==(const Ticket&) const = default;
    static constexpr auto describe() {
        return record<Ticket>(
            "Ticket", field("id", &Ticket::id), field("userId", &Ticket::userId).key("user_id"),
            field("subject", &Ticket::subject), field("level", &Ticket::level),
            field("status", &Ticket::status), field("replyStatus", &Ticket::replyStatus).key("reply_status"),
            field("createdAt", &Ticket::createdAt).key("created_at").readWith(readScenarioTime),
            field("updatedAt", &Ticket::updatedAt).key("updated_at").readWith(readScenarioTime),
            field("messages", &Ticket::messages).key("message"));
    }
};

struct InviteCode {
    QString code;
    int status = 0; // 0: usable

    bool operator==(const InviteCode&) const = default;
    static constexpr auto describe() {
        return record<InviteCode>("InviteCode", field("code", &InviteCode::code),
                                  field("status", &InviteCode::status));
    }
};

struct InviteStats {
    qint64 totalInviteeCount = 0;
    qint64 validInviteeCount = 0;
    qint64 totalCommission = 0; // cents
    qint64 pendingCommission = 0;
    qint64 commissionRate = 0; // per cent
    qint64 commissionBalance = 0;

    // The form a stock panel sends: five figures in a fixed order, without the valid invitee count.
    json::array toList() const;

    bool operator==(const InviteStats&) const = default;
    static constexpr auto describe() {
        return record<InviteStats>(
            "InviteStats",
            field("totalInviteeCount", &InviteStats::totalInviteeCount).key("total_invitee_count"),
            field("validInviteeCount", &InviteStats::validInviteeCount).key("valid_invitee_count"),
            field("totalCommission", &InviteStats::totalCommission).key("total_commission"),
            field("pendingCommission", &InviteStats::pendingCommission).key("pending_commission"),
            field("commissionRate", &InviteStats::commissionRate).key("commission_rate"),
            field("commissionBalance", &InviteStats::commissionBalance).key("commission_balance"));
    }
};

// A commission record: what the account earned from an invitee's order. A stock panel names no invitee;
// a scenario may give `invitee_email` for the older form that carries one.
struct InviteRecord {
    qint64 id = 0;
    QString tradeNo;
    qint64 orderAmount = 0; // cents
    qint64 getAmount = 0;
    qint64 createdAt = 0;
    std::optional<QString> inviteeEmail;

    bool operator==(const InviteRecord&) const = default;
    static constexpr auto describe() {
        return record<InviteRecord>(
            "InviteRecord", field("id", &InviteRecord::id),
            field("tradeNo", &InviteRecord::tradeNo).key("trade_no"),
            field("orderAmount", &InviteRecord::orderAmount).key("order_amount"),
            field("getAmount", &InviteRecord::getAmount).key("get_amount"),
            field("createdAt", &InviteRecord::createdAt).key("created_at").readWith(readScenarioTime),
            field("inviteeEmail", &InviteRecord::inviteeEmail).key("invitee_email"));
    }
};

// One account's invitations: its codes (a stock panel lists only the unused ones), figures (a list of
// five unless `stat_as_object`) and commission records.
struct Invites {
    qint64 userId = 0;
    QList<InviteCode> codes;
    InviteStats stat;
    bool statAsObject = false;
    QList<InviteRecord> details;

    bool operator==(const Invites&) const = default;
    static constexpr auto describe() {
        return record<Invites>("Invites", field("userId", &Invites::userId).key("user_id"),
                               field("codes", &Invites::codes), field("stat", &Invites::stat),
                               field("statAsObject", &Invites::statAsObject).key("stat_as_object"),
                               field("details", &Invites::details));
    }
};

// What a checkout with a payment method answers, as the gateway's type: 0 a QR code's payload (`payload`
// followed by the trade number, as "weixin://..." or "https://qr..."), 1 the address of a payment page
// (the stand-in's /pay), 2 `true` for a card form that needs a card token. The fee, fixed in cents plus a
// per cent of the amount due, is added to the order at checkout.
struct PaymentMethod {
    qint64 id = 0;
    QString name;
    QString payment; // the gateway's name
    int checkoutType = 1;
    QString payload;
    qint64 handlingFeeFixed = 0;
    qint64 handlingFeePercent = 0;

    bool operator==(const PaymentMethod&) const = default;
    static constexpr auto describe() {
        return record<PaymentMethod>(
            "PaymentMethod", field("id", &PaymentMethod::id), field("name", &PaymentMethod::name),
            field("payment", &PaymentMethod::payment),
            field("checkoutType", &PaymentMethod::checkoutType).key("checkout_type"),
            field("payload", &PaymentMethod::payload),
            field("handlingFeeFixed", &PaymentMethod::handlingFeeFixed).key("handling_fee_fixed"),
            field("handlingFeePercent", &PaymentMethod::handlingFeePercent).key("handling_fee_percent"));
    }
};

// The versions the panel publishes, per platform as a stock panel keeps them (none for Linux). A
// `version` gives the older single form {"version", "download_url"} instead.
struct AppVersion {
    std::optional<QString> version;
    std::optional<QString> downloadUrl;
    std::optional<QString> windowsVersion;
    std::optional<QString> windowsDownloadUrl;
    std::optional<QString> macosVersion;
    std::optional<QString> macosDownloadUrl;
    std::optional<QString> androidVersion;
    std::optional<QString> androidDownloadUrl;

    bool operator==(const AppVersion&) const = default;
    static constexpr auto describe() {
        return record<AppVersion>(
            "AppVersion", field("version", &AppVersion::version),
            field("downloadUrl", &AppVersion::downloadUrl).key("download_url"),
            field("windowsVersion", &AppVersion::windowsVersion).key("windows_version"),
            field("windowsDownloadUrl", &AppVersion::windowsDownloadUrl).key("windows_download_url"),
            field("macosVersion", &AppVersion::macosVersion).key("macos_version"),
            field("macosDownloadUrl", &AppVersion::macosDownloadUrl).key("macos_download_url"),
            field("androidVersion", &AppVersion::androidVersion).key("android_version"),
            field("androidDownloadUrl", &AppVersion::androidDownloadUrl).key("android_download_url"));
    }
};

// A small profile the stand-in core accepts: two proxies, a selector group and two rules.
QString defaultClashProfile();

// What the subscription address serves.
struct SubscriptionFile {
    QString name = QStringLiteral("Stand-in panel"); // the file name offered, without ".yaml"
    QString profile = defaultClashProfile();

    bool operator==(const SubscriptionFile&) const = default;
    static constexpr auto describe() {
        return record<SubscriptionFile>("SubscriptionFile", field("name", &SubscriptionFile::name),
                                        field("profile", &SubscriptionFile::profile));
    }
};

} // namespace nelmo::standin_panel
