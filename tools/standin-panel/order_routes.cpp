// Orders of the signed-in account, their checkout, and the payment methods.

#include "form_input.h"
#include "panel_answers.h"
#include "route_table.h"

#include <QDateTime>
#include <algorithm>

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

// One pending order per account at a time.
HttpAnswer saveOrder(RouteContext& context) {
    FormInput form(context.request);
    const qint64 planId = form.integer("plan_id");
    const QString period = form.textIn("period", kPeriodKeys);
    if (auto failed = form.failure()) {
        return *failed;
    }
    PanelStore& store = context.store;
    const qint64 userId = context.account->id;
    if (std::any_of(store.orders.cbegin(), store.orders.cend(), [&](const Order& order) {
            return order.userId == userId && order.status == kOrderPending;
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
    store.orders.append(Order{.tradeNo = store.nextTradeNo(),
                              .userId = userId,
                              .planId = planId,
                              .period = period,
                              .totalAmount = *price,
                              .createdAt = QDateTime::currentSecsSinceEpoch()});
    return dataAnswer(toJsonString(store.orders.last().tradeNo));
}

// Method 0 (nothing due, or the balance) pays at once; a payment method answers as its checkout type.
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
    const QList<PaymentMethod>& methods = context.store.paymentMethods;
    const auto method = std::find_if(methods.cbegin(), methods.cend(),
                                     [&](const PaymentMethod& entry) { return entry.id == methodId; });
    if (methodId != 0 && method == methods.cend()) {
        return messageAnswer(500, QStringLiteral("Payment method is not available"));
    }
    switch (methodId == 0 ? 0 : method->checkoutType) {
    case 0:
        context.store.completeOrder(*order);
        return dataAnswer(true);
    case 2:
        return dataAnswer(json::object{
            {"type", 2},
            {"data", toJsonString(
                         QStringLiteral("Transfer the amount due quoting the reference %1.").arg(tradeNo))}});
    default:
        return dataAnswer(json::object{
            {"type", 1},
            {"data", toJsonString(context.origin + QStringLiteral("/pay?trade_no=") + tradeNo)}});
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
    order->status = kOrderCancelled;
    return dataAnswer(true);
}

HttpAnswer paymentMethods(RouteContext& context) {
    json::array list;
    for (const PaymentMethod& method : context.store.paymentMethods) {
        list.push_back(json::object{{"id", method.id},
                                    {"name", toJsonString(method.name)},
                                    {"payment", toJsonString(method.payment)}});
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
