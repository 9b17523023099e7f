#pragma once

// The texts of an order as the order history shows them: its title, amount, status, and times in the
// interface's language.

#include "airport/v2_order_records.h"
#include "ui/plans/plan_prices.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace nelmo {

// The cents as dollars with exactly two decimals and a point, no grouping, in every language: 1250
// gives "12.50", 100000 "1000.00".
QString dollarsFromCents(qint64 cents);

// The label of a period key ("year_price" gives "Yearly"); none for any other text, "reset_price" and
// the empty text among them.
std::optional<QString> orderCycleLabel(const QString& cycle);

// The traffic of the order's plan ("100GB") when it has one of at least a byte, else "Plan #<id>".
QString orderTitle(const V2OrderItem& order);

// The amount the order shows: its total, or what the balance paid when the total is below a cent.
QString orderAmountText(const V2OrderItem& order);

enum class OrderStatusTone { pending, slate, muted, completed };

struct OrderStatusText {
    QString label;
    OrderStatusTone tone = OrderStatusTone::slate;

    bool operator==(const OrderStatusText&) const = default;
};

// "Pending payment" … "Offset"; any other status as its number, in slate.
OrderStatusText orderStatusText(qint64 status);

// The instant as the date of the skeleton "yMMMd", a space and the time of "Hm", in the locale
// ("en_US", "zh_CN", …) and the time zone given (the system's when empty); "—" below 1.
QString orderTimeText(qint64 epochSeconds, const QString& localeName, const QByteArray& timeZoneId = {});

} // namespace nelmo
