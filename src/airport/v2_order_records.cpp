#include "airport/v2_order_records.h"

#include "airport/v2_plan_records.h"

#include <QHash>
#include <array>

namespace nelmo {

namespace {

// The panel's period numbers; 5 is the one-time price, not the two-year one.
const std::array<QString, 7> kCycleByNumber{
    QStringLiteral("month_price"),     QStringLiteral("quarter_price"), QStringLiteral("half_year_price"),
    QStringLiteral("year_price"),      QStringLiteral("onetime_price"), QStringLiteral("two_year_price"),
    QStringLiteral("three_year_price")};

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

const json::value* firstPresent(const json::object& order) {
    for (const std::string_view key : {"cycle", "period", "billing_cycle"}) {
        if (const json::value* found = order.if_contains(key); found && !found->is_null()) {
            return found;
        }
    }
    return nullptr;
}

QString fromPlan(const json::object& order) {
    return inferCycleFromPlanMap(memberOf(order, "plan")).value_or(QString());
}

} // namespace

std::optional<QString> inferCycleFromPlanMap(const json::value& plan) {
    if (!plan.is_object()) {
        return std::nullopt;
    }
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
        return number >= 1 && number <= qint64(kCycleByNumber.size()) ? kCycleByNumber[number - 1]
                                                                      : fromPlan(order);
    }
    const QString text = textForm(*given).trimmed();
    if (text.isEmpty()) {
        return fromPlan(order);
    }
    const QString normalised = text.toLower().replace(u'-', u'_');
    return cycleSynonyms().value(normalised, normalised);
}

V2OrderItem V2OrderItem::fromJson(const json::value& value) {
    V2OrderItem item = recordFromJson<V2OrderItem>(value);
    const json::object& order = value.get_object();
    item.cycle = resolveOrderCycle(order);
    if (const json::value& plan = memberOf(order, "plan"); plan.is_object()) {
        item.planTransferEnable =
            normalizePlanTransferToBytes(tolerantInt(memberOf(plan.get_object(), "transfer_enable")));
    }
    return item;
}

V2CheckoutResult V2CheckoutResult::fromJson(const json::value& value) {
    V2CheckoutResult result = recordFromJson<V2CheckoutResult>(value);
    result.type = integerOrTextForm(memberOf(value.get_object(), "type")).value_or(1);
    return result;
}

} // namespace nelmo
