#pragma once

// The account's orders (elements of GET "/user/order/fetch", the data of GET "/user/order/detail")
// and what a checkout asks the user to do next.

#include "airport/panel_readers.h"
#include "common/app_errors.h"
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

// The nested checkout form some panels send as `data`: {"type", "data"}.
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

// What the user is asked to do once a checkout has been answered.
struct CheckoutOutcome {
    enum class Step {
        paid,        // nothing left to pay
        openPage,    // `payload` is a web page (http or https, with a host) to open in the browser
        showPayload, // `payload` is shown (as a QR code, or as text to copy), never opened
    };
    Step step = Step::paid;
    QString payload;

    bool operator==(const CheckoutOutcome&) const = default;
};

// The payment method of the checkout asks for a card form that only the panel's website shows; the
// order stays pending.
class CheckoutNeedsWebPanelError : public MessageError {
public:
    CheckoutNeedsWebPanelError()
        : MessageError(QStringLiteral(
              "This payment method works only on the panel's website: please pay this order there.")) {}
};

// Reads the whole answer of POST "/user/order/checkout". A stock panel gives {"type", "data"} at the top
// level: -1 paid (data true), 0 a QR code's payload, 1 a payment page, 2 a card form
// (CheckoutNeedsWebPanelError). Without a top-level type, `data` is read: an object in the nested form
// (type 1 with a text opens it, type 2 with a text shows it, anything else is paid), true or 1 paid, a
// non-empty text a page. A page that is not an http or https address with a host is shown instead. What
// cannot be read throws MessageError "Unexpected checkout response: <data>".
CheckoutOutcome readCheckoutAnswer(const json::value& body);

} // namespace nelmo
