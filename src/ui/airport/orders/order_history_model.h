#pragma once

// The order history (QML `OrderHistoryModel`): the account's orders, newest first, as rows shown by keys
// (a reload moves, inserts and changes tiles, never resets them), the loading and error states, and the
// cancel of a pending order after the user confirmed it. Only the last load asked for sets the rows.
//
// Paying a pending order goes out through resumePaymentRequested(trade number); whoever opens the
// resume-payment dialog hands its closing back to resumePaymentClosed().

#include "airport/v2_order_records.h"
#include "ui/kit/keyed_list_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PanelApi;
class UserFeedback;

class OrderHistoryModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The failure of the last load in the user's words; empty when it succeeded.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)

public:
    enum Role {
        tradeNoRole = Qt::UserRole + 1,
        titleRole,
        // Empty when the order's cycle is no known period.
        cycleLabelRole,
        amountRole,
        statusLabelRole,
        // OrderStatusTone as a number: 0 pending, 1 slate, 2 muted, 3 completed.
        statusToneRole,
        pendingRole,
        createdRole,
        paidRole,
    };

    // Over the installed screen links' panel client and feedback; loads at once.
    explicit OrderHistoryModel(QObject* parent = nullptr);
    // `api` and `feedback` must outlive the model.
    OrderHistoryModel(PanelApi& api, UserFeedback& feedback, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }

    Q_INVOKABLE void load();
    // Asks "Cancel this order?"; on Confirm cancels it, says so and reloads; a failure is an error toast.
    Q_INVOKABLE void cancel(const QString& tradeNo);
    Q_INVOKABLE void pay(const QString& tradeNo);
    // The resume-payment dialog closed: true (paid) or false (handed to a payment page) reload, nothing
    // else (closed by the user) does.
    Q_INVOKABLE void resumePaymentClosed(const QVariant& result);

Q_SIGNALS:
    void countChanged();
    void stateChanged();
    void resumePaymentRequested(const QString& tradeNo);

private:
    struct Row {
        QString tradeNo;
        QString title;
        QString cycleLabel;
        QString amount;
        QString statusLabel;
        int statusTone = 0;
        bool pending = false;
        QString created;
        QString paid;

        bool operator==(const Row&) const = default;
    };

    static Row rowOf(const V2OrderItem& order);
    void setState(bool loading, const QString& error);
    void show(const QList<V2OrderItem>& orders);
    static QCoro::Task<void> fetch(QPointer<OrderHistoryModel> self, PanelApi& api, quint64 generation);
    static QCoro::Task<void> cancelAfterQuestion(QPointer<OrderHistoryModel> self, PanelApi& api,
                                                 UserFeedback& feedback, QString tradeNo);

    PanelApi& m_api;
    UserFeedback& m_feedback;
    // What the rows show, kept to make their texts again in another language.
    QList<V2OrderItem> m_orders;
    QList<Row> m_rows;
    bool m_loading = true;
    QString m_error;
    // The load whose answer is still taken; an earlier one that ends later is dropped.
    quint64 m_generation = 0;
};

} // namespace nelmo
