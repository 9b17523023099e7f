// The pages at the panel's origin: the subscription download and the payment page of a checkout.

#include "panel_answers.h"
#include "route_table.h"

#include <QDateTime>
#include <algorithm>

namespace nelmo::standin_panel {

namespace {

QString queryValue(const RouteContext& context, const QString& key) {
    return context.request.query().queryItemValue(key, QUrl::FullyDecoded);
}

HttpAnswer textAnswer(int status, const QString& text) {
    return {
        .status = status, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = text.toUtf8()};
}

// A stock panel serves nothing to an account that has expired or has no traffic: 200 with an empty body.
bool isAvailable(const Account& account) {
    return account.transferEnable > 0 &&
           (!account.expiredAt || *account.expiredAt > QDateTime::currentSecsSinceEpoch());
}

// The profile, with the account's traffic in subscription-userinfo and the file name the panel offers.
HttpAnswer subscriptionFile(RouteContext& context) {
    const Account* account =
        context.store.findAccountBySubscriptionToken(queryValue(context, QStringLiteral("token")));
    if (!account) {
        return messageAnswer(403, QStringLiteral("token is error"));
    }
    if (!isAvailable(*account)) {
        return textAnswer(200, {});
    }
    const SubscriptionFile& file = context.store.subscription;
    HttpAnswer answer = textAnswer(200, file.profile);
    answer.setHeader("subscription-userinfo", QStringLiteral("upload=%1; download=%2; total=%3; expire=%4")
                                                  .arg(account->upload)
                                                  .arg(account->download)
                                                  .arg(account->transferEnable)
                                                  .arg(account->expiredAt.value_or(0))
                                                  .toLatin1());
    answer.setHeader("content-disposition", "attachment; filename=\"" + file.name.toUtf8() + ".yaml\"");
    return answer;
}

// Opening the page pays the order, as a payment provider would report it.
HttpAnswer paymentPage(RouteContext& context) {
    const QString tradeNo = queryValue(context, QStringLiteral("trade_no"));
    const auto order = std::find_if(context.store.orders.begin(), context.store.orders.end(),
                                    [&](const Order& entry) { return entry.tradeNo == tradeNo; });
    if (order == context.store.orders.end() || order->status != kOrderPending) {
        return textAnswer(404, QStringLiteral("No pending order %1.").arg(tradeNo));
    }
    // What the provider charges: the order and the payment method's fee.
    const qint64 charged = order->totalAmount + order->handlingAmount.value_or(0);
    context.store.completeOrder(*order);
    return textAnswer(200, QStringLiteral("Order %1 is paid: $%2.%3. You can return to the application.")
                               .arg(tradeNo)
                               .arg(charged / 100)
                               .arg(charged % 100, 2, 10, QLatin1Char('0')));
}

} // namespace

void addSiteRoutes(RouteTable& table) {
    table.add(QStringLiteral("/sub"), "GET", Access::guest, subscriptionFile);
    table.add(QStringLiteral("/pay"), "GET", Access::guest, paymentPage);
}

} // namespace nelmo::standin_panel
