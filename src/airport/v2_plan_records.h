#pragma once

// What the panel sells: its plans (elements of GET "/user/plan/fetch") with a price per period, and the
// payment methods (elements of GET "/user/order/getPaymentMethod").

#include "airport/panel_readers.h"
#include "airport/panel_text.h"
#include "common/record.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace nelmo {

// The seven period keys, which are also the price keys of a plan: "month_price", "quarter_price",
// "half_year_price", "year_price", "two_year_price", "three_year_price", "onetime_price".
const QStringList& periodKeys();

struct V2PlanData {
    // An integer or a text that reads as one: another kind fails the reading of this plan.
    qint64 id = 0;
    // The plan's description, one feature per line, as plain text (HTML is taken apart, plainTextOfHtml).
    std::optional<QString> content;
    // Bytes; none when the plan names no traffic.
    std::optional<qint64> transferEnable;
    // Cents; none when the period is not offered (a price of 0 stays 0).
    std::optional<qint64> monthPrice;
    std::optional<qint64> quarterPrice;
    std::optional<qint64> halfYearPrice;
    std::optional<qint64> yearPrice;
    std::optional<qint64> twoYearPrice;
    std::optional<qint64> threeYearPrice;
    std::optional<qint64> onetimePrice;

    bool operator==(const V2PlanData&) const = default;
    static constexpr auto describe() {
        return record<V2PlanData>(
            "V2PlanData", field("id", &V2PlanData::id).readWith(requiredInt),
            field("content", &V2PlanData::content).readWith(planContent),
            field("transferEnable", &V2PlanData::transferEnable)
                .key("transfer_enable")
                .readWith(planTransferBytes),
            field("monthPrice", &V2PlanData::monthPrice).key("month_price").readWith(optionalInt),
            field("quarterPrice", &V2PlanData::quarterPrice).key("quarter_price").readWith(optionalInt),
            field("halfYearPrice", &V2PlanData::halfYearPrice).key("half_year_price").readWith(optionalInt),
            field("yearPrice", &V2PlanData::yearPrice).key("year_price").readWith(optionalInt),
            field("twoYearPrice", &V2PlanData::twoYearPrice).key("two_year_price").readWith(optionalInt),
            field("threeYearPrice", &V2PlanData::threeYearPrice)
                .key("three_year_price")
                .readWith(optionalInt),
            field("onetimePrice", &V2PlanData::onetimePrice).key("onetime_price").readWith(optionalInt));
    }

private:
    static std::optional<QString> planContent(const json::value& value) {
        std::optional<QString> text = strictOptionalText(value);
        return text ? std::optional<QString>(plainTextOfHtml(*text)) : std::nullopt;
    }
};

struct V2PaymentMethod {
    // An integer as it is, else read from its text form; 0 when that fails.
    qint64 id = 0;
    QString name;
    // The fee the panel adds to an order paid this way: fixed cents and a percentage of the order's
    // amount, in hundredths of a percent (2.5 % is 250); 0 for none.
    qint64 handlingFeeFixed = 0;
    qint64 handlingFeePercentHundredths = 0;

    // The fee on `amount` cents as the panel computes it at checkout, amount × percent / 100 + fixed
    // rounded to the cent with halves away from zero; 0 for a method without a fee or nothing to pay.
    qint64 handlingFeeFor(qint64 amount) const;

    bool operator==(const V2PaymentMethod&) const = default;
    static constexpr auto describe() {
        return record<V2PaymentMethod>(
            "V2PaymentMethod", field("id", &V2PaymentMethod::id).readWith(tolerantIdInt),
            field("name", &V2PaymentMethod::name).readWith(strictText),
            field("handlingFeeFixed", &V2PaymentMethod::handlingFeeFixed)
                .key("handling_fee_fixed")
                .readWith(tolerantInt),
            field("handlingFeePercentHundredths", &V2PaymentMethod::handlingFeePercentHundredths)
                .key("handling_fee_percent")
                .readWith(hundredthsOrZero));
    }

private:
    static qint64 tolerantIdInt(const json::value& value) { return integerOrTextForm(value).value_or(0); }
};

} // namespace nelmo
