/*
 * Loads the account's orders, shows them as rows of ready texts, and lets the user cancel or pay
 * one. Each load passes through fetch, whose answer goes to show and is merged into the rows by
 * trade number. The orders are kept beside the rows so that the texts can be rebuilt in another
 * language without a request. Cancelling, and a payment that ends with a yes or no, lead back to
 * load. Coroutines hold the model by QPointer and test it after waiting.
 */
#include "ui/airport/orders/order_history_model.h"

#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "common/app_errors.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "l10n/app_localizations.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/airport/orders/order_texts.h"
#include "ui/kit/locale_follow.h"
#include "ui/kit/toast/app_toast.h"

namespace nelmo {

namespace {

// Throws instead of returning nothing, so a missing or empty token reaches the callers' catch
// blocks and is worded like other failures.
QString tokenOrUnknownAccount(PanelApi& api) {
    const std::optional<QString> token = api.session().token();
    if (!token || token->isEmpty()) {
        throw MessageError(AppLocalizations::current().unknownAccount());
    }
    return *token;
}

} // namespace

OrderHistoryModel::OrderHistoryModel(QObject* parent)
    : OrderHistoryModel(AirportScreenLinks::installed().panelApi(), AirportScreenLinks::installed().feedback,
                        parent) {}

OrderHistoryModel::OrderHistoryModel(PanelApi& api, UserFeedback& feedback, QObject* parent)
    : KeyedListModel(parent)
    , m_api(api)
    , m_feedback(feedback) {
    // The rows hold finished texts in the language of their making, so a new language needs them
    // built again.
    onLocaleChange(this, [this] { show(m_orders); });
    load();
}

int OrderHistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OrderHistoryModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case tradeNoRole:
        return row.tradeNo;
    case titleRole:
        return row.title;
    case cycleLabelRole:
        return row.cycleLabel;
    case amountRole:
        return row.amount;
    case statusLabelRole:
        return row.statusLabel;
    case statusToneRole:
        return row.statusTone;
    case pendingRole:
        return row.pending;
    case createdRole:
        return row.created;
    case paidRole:
        return row.paid;
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderHistoryModel::roleNames() const {
    return {{tradeNoRole, "tradeNo"},
            {titleRole, "title"},
            {cycleLabelRole, "cycleLabel"},
            {amountRole, "amount"},
            {statusLabelRole, "statusLabel"},
            {statusToneRole, "statusTone"},
            {pendingRole, "pending"},
            {createdRole, "created"},
            {paidRole, "paid"}};
}

// Status 0 alone makes a row pending. An order without a payment time passes 0 to the time text.
OrderHistoryModel::Row OrderHistoryModel::rowOf(const V2OrderItem& order) {
    const QString locale = AppLocalizations::currentLocaleName();
    const OrderStatusText status = orderStatusText(order.status);
    return Row{
        .tradeNo = order.tradeNo,
        .title = orderTitle(order),
        .cycleLabel = orderCycleLabel(order.cycle).value_or(QString()),
        .amount = orderAmountText(order),
        .statusLabel = status.label,
        .statusTone = int(status.tone),
        .pending = order.status == 0,
        .created = orderTimeText(order.createdAt, locale),
        .paid = orderTimeText(order.paidAt.value_or(0), locale),
    };
}

void OrderHistoryModel::show(const QList<V2OrderItem>& orders) {
    // On a language change the argument is m_orders itself; assigning the list to itself leaves it
    // as it was.
    m_orders = orders;
    QList<Row> next;
    next.reserve(orders.size());
    for (const V2OrderItem& order : orders) {
        next.append(rowOf(order));
    }
    // Taken before the merge, which changes m_rows.
    const qsizetype before = m_rows.size();
    showSnapshot(
        m_rows, next, [](const Row& row) { return row.tradeNo; },
        [](const Row& shown, const Row& row) {
            // Lists the roles whose values differ, for a row that stays. When a pending order is
            // paid, pending goes from true to false and its role is listed, while an equal title
            // is not. The trade number is left out, as rows are paired by it.
            QList<int> roles;
            const auto compare = [&](auto member, int role) {
                if (shown.*member != row.*member) {
                    roles.append(role);
                }
            };
            compare(&Row::title, titleRole);
            compare(&Row::cycleLabel, cycleLabelRole);
            compare(&Row::amount, amountRole);
            compare(&Row::statusLabel, statusLabelRole);
            compare(&Row::statusTone, statusToneRole);
            compare(&Row::pending, pendingRole);
            compare(&Row::created, createdRole);
            compare(&Row::paid, paidRole);
            return roles;
        });
    // One order replaced by another leaves the count equal, so no signal is sent.
    if (before != m_rows.size()) {
        Q_EMIT countChanged();
    }
}

void OrderHistoryModel::setState(bool loading, const QString& error) {
    // Both values share one signal, sent only when at least one of them differs.
    if (m_loading != loading || m_error != error) {
        m_loading = loading;
        m_error = error;
        Q_EMIT stateChanged();
    }
}

void OrderHistoryModel::load() {
    // Raising the number makes the answer of an earlier, still running fetch outdated.
    runDetached(fetch(this, m_api, ++m_generation), QStringLiteral("loadOrders"));
}

QCoro::Task<void> OrderHistoryModel::fetch(QPointer<OrderHistoryModel> self, PanelApi& api,
                                           quint64 generation) {
    // Runs before the first wait, while self is surely alive. It clears the old error but leaves
    // the rows on screen during the reload.
    self->setState(true, {});
    QString failure;
    try {
        V2boardClient client(api);
        const QList<V2OrderItem> orders = co_await client.getOrders(tokenOrUnknownAccount(api));
        // The model may be gone or a newer load begun; in both cases the answer is dropped, and
        // the newer load ends the loading state.
        if (self && self->m_generation == generation) {
            // Rows come before the state, so whoever reacts to the end of loading finds the new
            // orders.
            self->show(orders);
            self->setState(false, {});
        }
        co_return;
    } catch (...) {
        failure = describeErrorForUser(std::current_exception());
    }
    if (self && self->m_generation == generation) {
        self->setState(false, failure);
    }
}

void OrderHistoryModel::cancel(const QString& tradeNo) {
    runDetached(cancelAfterQuestion(this, m_api, m_feedback, tradeNo), QStringLiteral("cancelOrder"));
}

// The trade number is taken by value, because the coroutine goes on after the caller's string may
// be gone.
QCoro::Task<void> OrderHistoryModel::cancelAfterQuestion(QPointer<OrderHistoryModel> self, PanelApi& api,
                                                         UserFeedback& feedback, QString tradeNo) {
    const AppLocalizations& texts = AppLocalizations::current();
    const std::optional<bool> answer = co_await feedback.showMessage(
        texts.orderHistoryCancelConfirmBody(), true, texts.orderHistoryCancelConfirmTitle());
    // Both a "no" and a question closed without an answer stop here; only a clear "yes" cancels
    // the order.
    if (!self || answer != true) {
        co_return;
    }
    QString failure;
    try {
        V2boardClient client(api);
        co_await client.cancelOrder(tokenOrUnknownAccount(api), tradeNo);
        // The panel has cancelled the order by now; if the model is gone, only the toast and the
        // reload are skipped.
        if (self) {
            // The texts are fetched anew, since the language may have changed during the wait.
            AppToast::instance().show(AppLocalizations::current().orderHistoryCancelledToast());
            self->load();
        }
        co_return;
    } catch (...) {
        failure = describeErrorForUser(std::current_exception());
    }
    if (self) {
        AppToast::instance().show(failure, AppToast::Kind::Error);
    }
}

void OrderHistoryModel::pay(const QString& tradeNo) {
    // Starts no payment itself: whoever handles the signal does, and reports back through
    // resumePaymentClosed.
    Q_EMIT resumePaymentRequested(tradeNo);
}

void OrderHistoryModel::resumePaymentClosed(const QVariant& result) {
    // The type decides, not the value: true and false both reload, while an empty result means
    // nothing to reload.
    if (result.typeId() == QMetaType::Bool) {
        load();
    }
}

} // namespace nelmo
