/*
 * Loads an existing order, its payment methods and its plan, then checks that same order out.
 * Setting the trade number starts the load; loadData() fills m_order and m_plan together, and
 * amounts(), cycleShown() and showsMethods() derive the display from them. pay() starts runPay(),
 * which uses the loaded order, or reads it again when there is none, and hands the checkout's
 * outcome to finishCheckout().
 */
#include "ui/plans/resume_pay_model.h"

#include "airport/panel_api.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"

#include <QPointer>

namespace nelmo {

ResumePayModel::ResumePayModel(QObject* parent)
    : ResumePayModel(PanelApi::instance(), parent) {}

ResumePayModel::ResumePayModel(PanelApi& api, QObject* parent)
    : PayFlow(api, parent) {}

void ResumePayModel::setTradeNo(const QString& tradeNo) {
    // Stored before reload(), because loadData() and runPay() read the number from this member.
    m_tradeNo = tradeNo;
    Q_EMIT amountsChanged();
    reload();
}

bool ResumePayModel::showsMethods() const {
    return PayFlow::showsMethods() && m_order && methodCount() > 0;
}

void ResumePayModel::selectMethod(qint64 id) {
    if (!paying()) {
        PayFlow::selectMethod(id);
    }
}

PayAmounts ResumePayModel::amounts() const {
    // Without an order the amounts are default ones, so callers need no check of their own.
    return m_order ? PayAmounts::ofOrder(m_order->totalAmount, m_order->balanceAmount) : PayAmounts{};
}

PayFlow::CycleShown ResumePayModel::cycleShown() const {
    if (!m_order) {
        return {};
    }
    const AppLocalizations& texts = AppLocalizations::current();
    const QString& cycle = m_order->cycle;
    const std::optional<PlanPeriod> period =
        m_plan ? planPeriodForCycle(*m_plan, texts, cycle) : std::nullopt;
    const std::optional<qint64> planTraffic = m_plan ? m_plan->transferEnable : std::nullopt;
    // The label falls back from the plan's period to the general cycle name, then to the raw key.
    // A plan traffic of 0 or none gives way to the figure the order carries.
    return {.key = cycle,
            .label = period ? period->label : cycleLabel(texts, cycle).value_or(cycle),
            .price = period ? std::optional(period->price) : std::nullopt,
            .traffic = planTraffic && *planTraffic > 0 ? planTraffic : m_order->planTransferEnable};
}

QCoro::Task<void> ResumePayModel::loadData() {
    const QPointer<ResumePayModel> self(this);
    try {
        const QString token = requireToken(AppLocalizations::current().unknownAccount());
        auto offered = m_client.getPaymentMethods(token);
        const QList<V2PaymentMethod> methodList = co_await offered;
        auto reading = m_client.getOrderDetail(token, m_tradeNo);
        const V2OrderItem order = co_await reading;
        std::optional<V2PlanData> plan;
        try {
            auto fetching = m_client.getPlans(token);
            const QList<V2PlanData> plans = co_await fetching;
            for (const V2PlanData& candidate : plans) {
                if (candidate.id == order.planId) {
                    plan = candidate;
                    break;
                }
            }
        } catch (...) {
            // The plan only adds its period's label and price to the card.
        }
        if (!self) {
            co_return;
        }
        // The results wait in locals until here, so the members change with no suspension in
        // between and one signal covers order and plan.
        setMethodList(methodList);
        m_order = order;
        m_plan = plan;
        Q_EMIT amountsChanged();
    } catch (...) {
        // An order from an earlier load is dropped too, so orderLoaded() turns false; the error
        // still goes on to the caller.
        if (self) {
            m_order.reset();
            m_plan.reset();
            Q_EMIT amountsChanged();
        }
        throw;
    }
}

void ResumePayModel::pay() {
    if (!loading() && !paying()) {
        runDetached(runPay(), QStringLiteral("resumeOrderPay"));
    }
}

QCoro::Task<void> ResumePayModel::runPay() {
    const QPointer<ResumePayModel> self(this);
    const AppLocalizations& texts = AppLocalizations::current();
    setPaying(texts.balancePayProcessing());
    try {
        const QString token = requireToken(texts.unknownAccount());
        V2OrderItem order;
        if (m_order) {
            order = *m_order;
        } else {
            auto reading = m_client.getOrderDetail(token, m_tradeNo);
            order = co_await reading;
        }
        const qint64 method = checkoutMethodFor(order.totalAmount);
        // Method 0 stands for no choice. A total of 1500 with method 0 stops here, while a total
        // of 0 goes on to checkout without a method.
        if (order.totalAmount > 0 && method == 0) {
            throw MessageError(texts.selectPaymentMethod());
        }
        if (!self) {
            co_return;
        }
        setBusyText(texts.redirectingToPayment());
        auto checkout = m_client.checkoutOrder(token, method, m_tradeNo);
        const CheckoutOutcome outcome = co_await checkout;
        if (!self) {
            co_return;
        }
        auto finishing = finishCheckout(outcome);
        co_await finishing;
    } catch (...) {
        // A failure after the model is gone has nowhere to be shown and ends here.
        if (self) {
            setPayFailure(std::current_exception());
        }
    }
}

} // namespace nelmo
