// Orders of the signed-in account, their checkout, and the payment methods.

#include "form_input.h"
#include "panel_answers.h"
#include "route_table.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace nelmo::standin_panel {

namespace {

HttpAnswer orderMissing() {
    return messageAnswer(500, QStringLiteral("Order does not exist"));
}

// The order with its plan, as the panel lists it.
json::object orderWithPlan(const PanelStore& store, const Order& order) {
    json::object out = toJson(order).get_object();
    const Plan* plan = store.findPlan(order.planId);
    out["plan"] = plan ? toJson(*plan) : json::value(nullptr);
    return out;
}

// In the order they were made, which is not the order a client shows them in.
HttpAnswer fetchOrders(RouteContext& context) {
    json::array list;
    for (const Order& order : context.store.orders) {
        if (order.userId == context.account->id) {
            list.push_back(orderWithPlan(context.store, order));
        }
    }
    return dataAnswer(list);
}

HttpAnswer orderDetail(RouteContext& context) {
    const QString tradeNo =
        context.request.query().queryItemValue(QStringLiteral("trade_no"), QUrl::FullyDecoded);
    const Order* order = context.store.findOrder(context.account->id, tradeNo);
    return order ? dataAnswer(orderWithPlan(context.store, *order)) : orderMissing();
}

// One pending order per account at a time. The balance pays what it can at once: `balance_amount` is
// what it took, `total_amount` what is left.
HttpAnswer saveOrder(RouteContext& context) {
    FormInput form(context.request);
    const qint64 planId = form.integer("plan_id");
    const QString period = form.textIn("period", kPeriodKeys);
    if (auto failed = form.failure()) {
        return *failed;
    }
    PanelStore& store = context.store;
    Account& account = *context.account;
    if (std::any_of(store.orders.cbegin(), store.orders.cend(), [&](const Order& order) {
            return order.userId == account.id && order.status == kOrderPending;
        })) {
        return messageAnswer(
            500, QStringLiteral("You have an unpaid or pending order, please try again later or cancel it"));
    }
    const Plan* plan = store.findPlan(planId);
    if (!plan) {
        return messageAnswer(500, QStringLiteral("Subscription plan does not exist"));
    }
    const std::optional<qint64> price = plan->price(period);
    if (!price) {
        return messageAnswer(
            500, QStringLiteral("This payment period cannot be purchased, please choose another period"));
    }
    const qint64 fromBalance = *price > 0 ? std::clamp<qint64>(account.balance, 0, *price) : 0;
    account.balance -= fromBalance;
    store.orders.append(Order{.tradeNo = store.nextTradeNo(),
                              .userId = account.id,
                              .planId = planId,
                              .period = period,
                              .totalAmount = *price - fromBalance,
                              .balanceAmount = fromBalance,
                              .createdAt = QDateTime::currentSecsSinceEpoch()});
    return dataAnswer(toJsonString(store.orders.last().tradeNo));
}

// Nothing left to pay: paid at once (type -1), whatever the method. Otherwise the method must be one of
// the panel's (so 0 is refused), its fee is added to the order, and the answer is its gateway's: 0 a QR
// code's payload, 1 the payment page, 2 `true` for a card form (the order stays pending).
HttpAnswer checkout(RouteContext& context) {
    FormInput form(context.request);
    const QString tradeNo = form.text("trade_no");
    const qint64 methodId = form.integer("method");
    if (auto failed = form.failure()) {
        return *failed;
    }
    Order* order = context.store.findOrder(context.account->id, tradeNo);
    if (!order || order->status != kOrderPending) {
        return messageAnswer(500, QStringLiteral("Order does not exist or has been paid"));
    }
    if (order->totalAmount <= 0) {
        context.store.completeOrder(*order);
        return jsonAnswer(200, json::object{{"type", -1}, {"data", true}});
    }
    const QList<PaymentMethod>& methods = context.store.paymentMethods;
    const auto method = std::find_if(methods.cbegin(), methods.cend(),
                                     [&](const PaymentMethod& entry) { return entry.id == methodId; });
    if (method == methods.cend()) {
        return messageAnswer(500, QStringLiteral("Payment method is not available"));
    }
    order->paymentId = method->id;
    order->handlingAmount =
        method->handlingFeeFixed || method->handlingFeePercent
            ? std::optional<qint64>(std::llround(order->totalAmount * (method->handlingFeePercent / 100.0)) +
                                    method->handlingFeeFixed)
            : std::nullopt;
    const auto answer = [](int type, json::value data) {
        return jsonAnswer(200, json::object{{"type", type}, {"data", std::move(data)}});
    };
    switch (method->checkoutType) {
    case 0:
        return answer(0, toJsonString(method->payload + tradeNo));
    case 2:
        return answer(2, true);
    default:
        return answer(1, toJsonString(context.origin + QStringLiteral("/pay?trade_no=") + tradeNo));
    }
}

HttpAnswer cancelOrder(RouteContext& context) {
    FormInput form(context.request);
    const QString tradeNo = form.text("trade_no");
    if (auto failed = form.failure()) {
        return *failed;
    }
    Order* order = context.store.findOrder(context.account->id, tradeNo);
    if (!order) {
        return orderMissing();
    }
    if (order->status != kOrderPending) {
        return messageAnswer(500, QStringLiteral("You can only cancel pending orders"));
    }
    context.store.cancelOrder(*order);
    return dataAnswer(true);
}

HttpAnswer paymentMethods(RouteContext& context) {
    json::array list;
    // As a stock panel's table gives them: a fee not set is null, and the percentage a decimal column,
    // which comes as text ("3.00").
    for (const PaymentMethod& method : context.store.paymentMethods) {
        const json::value fixed = method.handlingFeeFixed ? json::value(method.handlingFeeFixed) : nullptr;
        const json::value percent =
            method.handlingFeePercent
                ? json::value(toJsonString(QString::number(double(method.handlingFeePercent), 'f', 2)))
                : nullptr;
        list.push_back(json::object{{"id", method.id},
                                    {"name", toJsonString(method.name)},
                                    {"payment", toJsonString(method.payment)},
                                    {"icon", nullptr},
                                    {"handling_fee_fixed", fixed},
                                    {"handling_fee_percent", percent}});
    }
    return dataAnswer(list);
}

} // namespace

void addOrderRoutes(RouteTable& table) {
    table.add(QStringLiteral("/user/order/fetch"), "GET", Access::user, fetchOrders);
    table.add(QStringLiteral("/user/order/detail"), "GET", Access::user, orderDetail);
    table.add(QStringLiteral("/user/order/save"), "POST", Access::user, saveOrder);
    table.add(QStringLiteral("/user/order/checkout"), "POST", Access::user, checkout);
    table.add(QStringLiteral("/user/order/cancel"), "POST", Access::user, cancelOrder);
    table.add(QStringLiteral("/user/order/getPaymentMethod"), "GET", Access::user, paymentMethods);
}

} // namespace nelmo::standin_panel
