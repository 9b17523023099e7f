#pragma once

// The account's orders (elements of GET "/user/order/fetch", the data of GET "/user/order/detail")
// and what a checkout asks the user to do next.

#include "airport/panel_readers.h"
#include "common/record.h"

#include <QString>
#include <optional>

namespace nelmo {

struct V2OrderItem {
    QString tradeNo;
    qint64 planId = 0;
    // A period key, or "" when the order names none that can be made out (resolveOrderCycle).
    QString cycle;
    // Cents.
    qint64 totalAmount = 0;
    qint64 balanceAmount = 0;
    // 0 pending, 1 activating, 2 cancelled, 3 completed, 4 offset.
    qint64 status = 0;
    qint64 createdAt = 0;
    std::optional<qint64> paidAt;
    // The traffic of the order's plan in bytes, when the order carries its plan.
    std::optional<qint64> planTransferEnable;

    static V2OrderItem fromJson(const json::value& value);

    bool operator==(const V2OrderItem&) const = default;
    static constexpr auto describe() {
        return record<V2OrderItem>(
            "V2OrderItem", field("tradeNo", &V2OrderItem::tradeNo).key("trade_no").readWith(textForm),
            field("planId", &V2OrderItem::planId).key("plan_id").readWith(tolerantInt),
            field("cycle", &V2OrderItem::cycle).transient(),
            field("totalAmount", &V2OrderItem::totalAmount).key("total_amount").readWith(tolerantInt),
            field("balanceAmount", &V2OrderItem::balanceAmount).key("balance_amount").readWith(tolerantInt),
            field("status", &V2OrderItem::status).readWith(tolerantInt),
            field("createdAt", &V2OrderItem::createdAt).key("created_at").readWith(tolerantInt),
            field("paidAt", &V2OrderItem::paidAt).key("paid_at").readWith(presentInt),
            field("planTransferEnable", &V2OrderItem::planTransferEnable).transient());
    }
};

// The billing period of an order, whichever member and form the panel gives it in: the first of
// "cycle", "period", "billing_cycle" that holds a value, as a number of the panel's table (1 month to
// 7 three years, 5 one-time) or a word (synonyms such as "Half-Yearly" map to their period key, other
// words come back lower-cased with "_" for "-"); without one, the first period the order's plan prices
// above 0; else "".
QString resolveOrderCycle(const json::object& order);

// The first period key, in the order of periodKeys(), whose price in the plan reads above 0.
std::optional<QString> inferCycleFromPlanMap(const json::value& plan);

struct V2CheckoutResult {
    // 0 paid, 1 an address to open, 2 a text to show.
    qint64 type = 1;
    QString data;

    static V2CheckoutResult fromJson(const json::value& value);

    bool operator==(const V2CheckoutResult&) const = default;
    static constexpr auto describe() {
        return record<V2CheckoutResult>("V2CheckoutResult",
                                        field("type", &V2CheckoutResult::type).transient(),
                                        field("data", &V2CheckoutResult::data).readWith(textForm));
    }
};

} // namespace nelmo
