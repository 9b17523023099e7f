/*
 * Drives the purchase of one plan from the account balance plus, where needed, a payment method.
 * Setting the plan fills the periods and starts a load of balance and methods; paying then waits
 * for the notice, settles which order to use, reads it back and checks it out. The remembered
 * trade number links one attempt to the next. The steps are coroutines that can outlast the model,
 * so they hold a QPointer to it and test that after waits.
 */
#include "ui/plans/balance_pay_model.h"

#include "airport/panel_api.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "ui/plans/plan_prices.h"

#include <QCoroFuture>
#include <QPointer>

namespace nelmo {

namespace {

// Order states of the panel.
constexpr qint64 kPending = 0;
constexpr qint64 kCancelled = 2;

const QString& notSignedIn() {
    static const QString text = QStringLiteral("Not logged in");
    return text;
}

} // namespace

BalancePayModel::BalancePayModel(QObject* parent)
    : BalancePayModel(PanelApi::instance(), parent) {}

BalancePayModel::BalancePayModel(PanelApi& api, QObject* parent)
    : PayFlow(api, parent) {}

// A `runPay` still waiting for the notice gets false here and ends without reading the model
// again; unanswered, it would stay suspended.
BalancePayModel::~BalancePayModel() {
    answerNotice(false);
}

void BalancePayModel::setPlan(const QVariant& plan) {
    m_plan = plan.value<V2PlanData>();
    m_periods = planPeriods(m_plan, AppLocalizations::current());
    // Back to the first period, since an index from an earlier plan may lie outside the new list.
    // This and the periods are set before the signal, whose readers use both.
    m_selectedPeriod = 0;
    Q_EMIT amountsChanged();
    reload();
}

QVariantList BalancePayModel::periods() const {
    QVariantList list;
    for (const PlanPeriod& period : m_periods) {
        list.append(QVariantMap{{QStringLiteral("label"), period.label},
                                {QStringLiteral("priceText"), moneyText(period.price)}});
    }
    return list;
}

// A plan without periods has index 0 and size 0, so 0 >= 0 gives nullopt; callers must handle that
// case.
std::optional<PlanPeriod> BalancePayModel::period() const {
    if (m_selectedPeriod < 0 || m_selectedPeriod >= m_periods.size()) {
        return std::nullopt;
    }
    return m_periods.at(m_selectedPeriod);
}

void BalancePayModel::selectPeriod(int index) {
    // An index out of range, such as -1, or the current one changes nothing and sends no signal.
    if (index >= 0 && index < m_periods.size() && index != m_selectedPeriod) {
        m_selectedPeriod = index;
        Q_EMIT amountsChanged();
    }
}

PayAmounts BalancePayModel::amounts() const {
    const std::optional<PlanPeriod> chosen = period();
    // Without a valid period the price counts as 0.
    return PayAmounts::ofPrice(chosen ? chosen->price : 0, m_balance);
}

PayFlow::CycleShown BalancePayModel::cycleShown() const {
    const std::optional<PlanPeriod> chosen = period();
    // The fallback still carries a key and the plan's traffic, because the traffic lines are
    // worked out from them; only the price is absent.
    if (!chosen) {
        return {.key = QStringLiteral("month_price"),
                .label = QStringLiteral("\u2014"),
                .price = std::nullopt,
                .traffic = m_plan.transferEnable};
    }
    return {
        .key = chosen->key, .label = chosen->label, .price = chosen->price, .traffic = m_plan.transferEnable};
}

QCoro::Task<void> BalancePayModel::loadData() {
    const QPointer<BalancePayModel> self(this);
    // Without a token this throws inside the task, and `runLoad` turns the exception into the load
    // error.
    const QString token = requireToken(notSignedIn());
    auto user = m_client.getUserInfo(token);
    auto methods = m_client.getPaymentMethods(token);
    // Both are on their way before either is awaited.
    const V2UserInfo info = co_await std::move(user);
    const QList<V2PaymentMethod> offered = co_await std::move(methods);
    if (!self) {
        co_return;
    }
    // The balance is stored before `setMethodList`, which emits `stateChanged`, so whoever reads
    // the total then gets the new balance.
    m_balance = info.balance;
    setMethodList(offered);
    Q_EMIT amountsChanged();
}

void BalancePayModel::pay() {
    if (loading() || paying()) {
        return;
    }
    // Method id 0 means none is picked. When the balance covers the whole price, no method is
    // needed and this check passes.
    if (amountDue() && selectedMethod() == 0) {
        Q_EMIT methodMissing();
        return;
    }
    runDetached(runPay(), QStringLiteral("balancePay"));
}

void BalancePayModel::answerNotice(bool proceed) {
    if (m_notice) {
        // A copy: the answer resumes the pay steps, which may show the notice again.
        Completer<bool> notice = *m_notice;
        safeComplete(notice, proceed);
    }
}

QCoro::Task<bool> BalancePayModel::confirmNotice() {
    // The completer must exist before `noticeShown`, because a screen may answer from within that
    // signal and `answerNotice` does nothing without one.
    m_notice.emplace();
    const Completer<bool> notice = *m_notice;
    Q_EMIT noticeShown();
    auto answer = notice.future();
    co_return co_await answer;
}

QCoro::Task<void> BalancePayModel::runPay() {
    const QPointer<BalancePayModel> self(this);
    auto notice = confirmNotice();
    if (!co_await notice || !self) {
        co_return;
    }
    const AppLocalizations& texts = AppLocalizations::current();
    // Marks the model as paying, which makes `pay` ignore further presses, and clears the last
    // error. It comes after the notice, so a declined notice leaves the state as it was.
    setPaying(texts.orderCreating());
    try {
        const QString token = requireToken(notSignedIn());
        auto ordering = orderToCheckOut(token);
        const std::optional<QString> tradeNo = co_await ordering;
        if (!self) {
            co_return;
        }
        // No trade number means the remembered order needs no checkout, so the sheet finishes as
        // paid.
        if (!tradeNo) {
            Q_EMIT finished(true);
            co_return;
        }
        setBusyText(texts.balancePayProcessing());
        auto reading = m_client.getOrderDetail(token, *tradeNo);
        const V2OrderItem order = co_await reading;
        if (!self) {
            co_return;
        }
        setBusyText(texts.redirectingToPayment());
        // The total read back from the panel decides the method, not the amounts on display: a
        // total of 500 sends the picked method, a total of 0 sends method 0.
        auto checkout = m_client.checkoutOrder(token, checkoutMethodFor(order.totalAmount), *tradeNo);
        const CheckoutOutcome outcome = co_await checkout;
        if (!self) {
            co_return;
        }
        auto finishing = finishCheckout(outcome);
        co_await finishing;
    } catch (...) {
        // Covers a missing token and failed panel calls alike; `setPayFailure` also ends the
        // paying state, so the user can try again.
        if (self) {
            setPayFailure(std::current_exception());
        }
    }
}

QCoro::Task<std::optional<QString>> BalancePayModel::orderToCheckOut(QString token) {
    const QPointer<BalancePayModel> self(this);
    // Copied before the first wait, so the comparison and the new order use the same period even
    // if the user picks another meanwhile.
    const QString key = period() ? period()->key : QString();
    if (m_tradeNo) {
        const QString kept = *m_tradeNo;
        auto reading = m_client.getOrderDetail(token, kept);
        const V2OrderItem order = co_await reading;
        // Both must match: a pending order for "month_price" is reused only while that period is
        // still picked.
        if (order.status == kPending && order.cycle == key) {
            co_return kept;
        }
        if (order.status == kPending) {
            auto cancelling = m_client.cancelOrder(token, kept);
            co_await cancelling;
        } else if (order.status != kCancelled) {
            // Neither pending (0) nor cancelled (2): status 1, for example, ends here and no
            // second order is made.
            co_return std::nullopt;
        }
        if (self) {
            m_tradeNo.reset();
        }
    }
    auto creating = m_client.createOrder(token, key, m_plan.id);
    const QString tradeNo = co_await creating;
    if (self) {
        // Remembered before the order is read back or checked out, so a failure in either step
        // lets the next attempt find this order.
        m_tradeNo = tradeNo;
    }
    co_return tradeNo;
}

} // namespace nelmo
