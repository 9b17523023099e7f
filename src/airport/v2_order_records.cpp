/*
 * Reads an order and the answer to a checkout out of the several forms panels send them in.
 * V2OrderItem::fromJson lets the record description read the plain members, then fills the billing
 * period and the plan's traffic from the raw JSON. The period comes from the order's own members
 * first and from the plan's prices last. readCheckoutAnswer chooses between two checkout forms by
 * whether a top-level type is present, and either path ends in a CheckoutOutcome or an exception.
 */
#include "airport/v2_order_records.h"

#include "airport/v2_plan_records.h"
#include "net/web_address.h"

#include <QHash>
#include <QUrl>
#include <array>
#include <limits>

namespace nelmo {

namespace {

// The panel's period numbers; 5 is the one-time price, not the two-year one.
const std::array<QString, 7> kCycleByNumber{
    QStringLiteral("month_price"),     QStringLiteral("quarter_price"), QStringLiteral("half_year_price"),
    QStringLiteral("year_price"),      QStringLiteral("onetime_price"), QStringLiteral("two_year_price"),
    QStringLiteral("three_year_price")};

// The keys are lower-case with underscores because resolveOrderCycle normalises a word that way
// before looking it up here.
const QHash<QString, QString>& cycleSynonyms() {
    static const QHash<QString, QString> synonyms{
        {QStringLiteral("month"), QStringLiteral("month_price")},
        {QStringLiteral("monthly"), QStringLiteral("month_price")},
        {QStringLiteral("1_month"), QStringLiteral("month_price")},
        {QStringLiteral("quarter"), QStringLiteral("quarter_price")},
        {QStringLiteral("quarterly"), QStringLiteral("quarter_price")},
        {QStringLiteral("half_year"), QStringLiteral("half_year_price")},
        {QStringLiteral("halfyear"), QStringLiteral("half_year_price")},
        {QStringLiteral("half_yearly"), QStringLiteral("half_year_price")},
        {QStringLiteral("year"), QStringLiteral("year_price")},
        {QStringLiteral("yearly"), QStringLiteral("year_price")},
        {QStringLiteral("annual"), QStringLiteral("year_price")},
        {QStringLiteral("two_year"), QStringLiteral("two_year_price")},
        {QStringLiteral("2_year"), QStringLiteral("two_year_price")},
        {QStringLiteral("2year"), QStringLiteral("two_year_price")},
        {QStringLiteral("biennial"), QStringLiteral("two_year_price")},
        {QStringLiteral("three_year"), QStringLiteral("three_year_price")},
        {QStringLiteral("3_year"), QStringLiteral("three_year_price")},
        {QStringLiteral("3year"), QStringLiteral("three_year_price")},
        {QStringLiteral("triennial"), QStringLiteral("three_year_price")},
        {QStringLiteral("onetime"), QStringLiteral("onetime_price")},
        {QStringLiteral("one_time"), QStringLiteral("onetime_price")},
        {QStringLiteral("once"), QStringLiteral("onetime_price")},
    };
    return synonyms;
}

// A member that is null counts as absent, so {"cycle": null, "period": 4} yields the 4. An empty
// text does count as present and ends the search.
const json::value* firstPresent(const json::object& order) {
    for (const std::string_view key : {"cycle", "period", "billing_cycle"}) {
        if (const json::value* found = order.if_contains(key); found && !found->is_null()) {
            return found;
        }
    }
    return nullptr;
}

// The last resort of resolveOrderCycle; an order whose plan prices nothing above 0 ends up with
// "".
QString fromPlan(const json::object& order) {
    return inferCycleFromPlanMap(memberOf(order, "plan")).value_or(QString());
}

} // namespace

std::optional<QString> inferCycleFromPlanMap(const json::value& plan) {
    if (!plan.is_object()) {
        return std::nullopt;
    }
    // The order of periodKeys() decides between several prices: with month_price 0, year_price
    // 9900 and onetime_price 20000 the result is year_price.
    for (const QString& key : periodKeys()) {
        if (tolerantInt(memberOf(plan.get_object(), key.toStdString())) > 0) {
            return key;
        }
    }
    return std::nullopt;
}

QString resolveOrderCycle(const json::object& order) {
    const json::value* given = firstPresent(order);
    if (!given) {
        return fromPlan(order);
    }
    if (given->is_int64()) {
        const qint64 number = given->get_int64();
        // The table starts at 0 and the panel's numbers at 1, so 6 reads element 5,
        // two_year_price. The range check has to come before the access; 0 or 8 falls back to the
        // plan.
        return number >= 1 && number <= qint64(kCycleByNumber.size()) ? kCycleByNumber[number - 1]
                                                                      : fromPlan(order);
    }
    const QString text = textForm(*given).trimmed();
    if (text.isEmpty()) {
        return fromPlan(order);
    }
    // "2-Year" becomes "2_year" and then two_year_price. A word that is already a period key, such
    // as "month_price", is not in the table and comes back through the default value.
    const QString normalised = text.toLower().replace(u'-', u'_');
    return cycleSynonyms().value(normalised, normalised);
}

// Expects an object, since get_object() does not check the kind; getOrderDetail and decodeList
// test for one before they get here.
V2OrderItem V2OrderItem::fromJson(const json::value& value) {
    V2OrderItem item = recordFromJson<V2OrderItem>(value);
    const json::object& order = value.get_object();
    // cycle and planTransferEnable are transient in describe(), so they are set by hand after the
    // record has been read. Without a plan object planTransferEnable stays empty.
    item.cycle = resolveOrderCycle(order);
    if (const json::value& plan = memberOf(order, "plan"); plan.is_object()) {
        item.planTransferEnable =
            normalizePlanTransferToBytes(tolerantInt(memberOf(plan.get_object(), "transfer_enable")));
    }
    return item;
}

namespace {

// A page to open when it is one, else something to show.
CheckoutOutcome pageOrPayload(const QString& address) {
    // Strict parsing keeps Qt from repairing a malformed text into an address. The payload is the
    // text as received in both cases.
    return {.step = isWebAddress(QUrl(address, QUrl::StrictMode)) ? CheckoutOutcome::Step::openPage
                                                                  : CheckoutOutcome::Step::showPayload,
            .payload = address};
}

// Being noreturn lets the readers below end a branch with this call and return nothing there.
[[noreturn]] void unexpected(const json::value& data) {
    throw MessageError(QStringLiteral("Unexpected checkout response: ") + printedText(data));
}

// The stock form: the gateway's type beside its data.
CheckoutOutcome fromTopLevelType(const json::value& type, const json::value& data) {
    // Data of another kind than text becomes an empty text, so one isEmpty() test rejects both in
    // the cases below.
    const QString text = data.is_string() ? toQString(data.get_string()) : QString();
    // A type that does not read as an integer gets a number no case uses and so lands in the
    // default branch.
    switch (integerOrTextForm(type).value_or(std::numeric_limits<qint64>::min())) {
    case -1:
        return {.step = CheckoutOutcome::Step::paid};
    case 0:
        if (text.isEmpty()) {
            unexpected(data);
        }
        // Shown even when the text is a web address, because a QR code's payload may well be one;
        // only type 1 goes through pageOrPayload.
        return {.step = CheckoutOutcome::Step::showPayload, .payload = text};
    case 1:
        if (text.isEmpty()) {
            unexpected(data);
        }
        return pageOrPayload(text);
    case 2:
        throw CheckoutNeedsWebPanelError();
    default:
        unexpected(data);
    }
}

// The form the client was first written for: everything under `data`.
CheckoutOutcome fromData(const json::value& data) {
    if (data.is_object()) {
        // The numbers mean other things here than at the top level: 0 is paid rather than a QR
        // code, and 2 is a text to show rather than a card form. A nested type that does not read
        // becomes 1, so an object with only a "data" text is taken for a page.
        const V2CheckoutResult nested = V2CheckoutResult::fromJson(data);
        if (nested.type == 1 && !nested.data.isEmpty()) {
            return pageOrPayload(nested.data);
        }
        if (nested.type == 2 && !nested.data.isEmpty()) {
            return {.step = CheckoutOutcome::Step::showPayload, .payload = nested.data};
        }
        if (nested.type == 0) {
            return {.step = CheckoutOutcome::Step::paid};
        }
        // A page or a payload without its text, or a type of its own, is no payment.
        unexpected(data);
    }
    // Comparing as double accepts 1 and 1.0 alike, whichever number kind the parser chose. false
    // and 0 match nothing below and are thrown as unexpected.
    if ((data.is_bool() && data.get_bool()) || (data.is_number() && data.to_number<double>() == 1)) {
        return {.step = CheckoutOutcome::Step::paid};
    }
    if (data.is_string() && !data.get_string().empty()) {
        return pageOrPayload(toQString(data.get_string()));
    }
    unexpected(data);
}

} // namespace

CheckoutOutcome readCheckoutAnswer(const json::value& body) {
    // Stands in for a body that is not an object, which then reads as one without type or data and
    // ends in the exception. It is a named local so that the references taken from it below stay
    // valid.
    const json::object empty;
    const json::object& answer = body.is_object() ? body.get_object() : empty;
    const json::value& type = memberOf(answer, "type");
    return type.is_null() ? fromData(memberOf(answer, "data"))
                          : fromTopLevelType(type, memberOf(answer, "data"));
}

V2CheckoutResult V2CheckoutResult::fromJson(const json::value& value) {
    V2CheckoutResult result = recordFromJson<V2CheckoutResult>(value);
    result.type = integerOrTextForm(memberOf(value.get_object(), "type")).value_or(1);
    return result;
}

} // namespace nelmo
