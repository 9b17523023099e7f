#pragma once

// The resume-payment dialog (QML `ResumePayModel`): an order the panel holds as pending, read back by its
// trade number and checked out as it is. Nothing new is ordered and the balance is not read: the
// deduction is the one the order carries. The plan is looked up only for its period label and price; a
// failure to find it is no error. While paying, the method cards and the dialog's closing are held.

#include "ui/plans/pay_flow.h"

namespace nelmo {

class ResumePayModel : public nelmo::PayFlow {
    Q_OBJECT
    QML_ELEMENT
    // Set once, by the opener; loading starts then.
    Q_PROPERTY(QString tradeNo READ tradeNo WRITE setTradeNo NOTIFY amountsChanged)
    Q_PROPERTY(bool orderLoaded READ orderLoaded NOTIFY amountsChanged)

public:
    explicit ResumePayModel(QObject* parent = nullptr);
    // `api` must outlive the model.
    explicit ResumePayModel(PanelApi& api, QObject* parent = nullptr);

    QString tradeNo() const { return m_tradeNo; }
    void setTradeNo(const QString& tradeNo);
    bool orderLoaded() const { return m_order.has_value(); }
    bool showsMethods() const override;

    void selectMethod(qint64 id) override;
    // The pay button: ignored while loading or paying.
    Q_INVOKABLE void pay();

protected:
    PayAmounts amounts() const override;
    CycleShown cycleShown() const override;
    QCoro::Task<void> loadData() override;

private:
    QCoro::Task<void> runPay();

    QString m_tradeNo;
    std::optional<V2OrderItem> m_order;
    std::optional<V2PlanData> m_plan;
};

} // namespace nelmo
