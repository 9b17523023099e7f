#pragma once

// The balance pay sheet (QML `BalancePayModel`): one plan bought for the period the user picks, the
// account balance taken off, a payment method for what is left. Paying asks the traffic-reset notice
// first (the screen shows it on `noticeShown` and answers `answerNotice`), then creates the order, reads
// it back and checks it out. The order made is remembered, so a failure never leads to a second one: the
// next attempt reads its state first and checks a pending order out again (cancelling it first when
// the user picked another period meanwhile), closes as paid for one already paid, and orders anew only
// for one that was cancelled.

#include "common/completer.h"
#include "ui/plans/pay_flow.h"

#include <QVariant>
#include <QVariantList>

namespace nelmo {

class BalancePayModel : public nelmo::PayFlow {
    Q_OBJECT
    QML_ELEMENT
    // Set once, by the opener: the plan as PlansViewModel::plan gives it.
    Q_PROPERTY(QVariant plan READ plan WRITE setPlan NOTIFY amountsChanged)
    // {label, priceText} per period the plan sells.
    Q_PROPERTY(QVariantList periods READ periods NOTIFY amountsChanged)
    Q_PROPERTY(int selectedPeriod READ selectedPeriod NOTIFY amountsChanged)

public:
    // Over the process's panel; loads once the plan is set.
    explicit BalancePayModel(QObject* parent = nullptr);
    // `api` must outlive the model.
    explicit BalancePayModel(PanelApi& api, QObject* parent = nullptr);
    ~BalancePayModel() override;

    QVariant plan() const { return QVariant::fromValue(m_plan); }
    void setPlan(const QVariant& plan);
    QVariantList periods() const;
    int selectedPeriod() const { return m_selectedPeriod; }

    Q_INVOKABLE void selectPeriod(int index);
    // The pay button: ignored while loading or paying.
    Q_INVOKABLE void pay();
    // The traffic-reset notice was answered (Continue: true; any other closing: false).
    Q_INVOKABLE void answerNotice(bool proceed);

Q_SIGNALS:
    // An amount is due and no method is picked: nothing was sent.
    void methodMissing();
    void noticeShown();

protected:
    PayAmounts amounts() const override;
    CycleShown cycleShown() const override;
    QCoro::Task<void> loadData() override;

private:
    std::optional<PlanPeriod> period() const;
    QCoro::Task<void> runPay();
    QCoro::Task<bool> confirmNotice();
    // The trade number to check out: the remembered order when it is still pending for the period
    // picked, else a new one; none when the remembered order is already paid.
    QCoro::Task<std::optional<QString>> orderToCheckOut(QString token);

    V2PlanData m_plan;
    QList<PlanPeriod> m_periods;
    int m_selectedPeriod = 0;
    qint64 m_balance = 0;
    std::optional<QString> m_tradeNo;
    std::optional<Completer<bool>> m_notice;
};

} // namespace nelmo
