/*
 * Holds the state common to the payment dialogs and derives their texts from it, while subclasses
 * supply the amounts, the cycle and the loading. `reload` starts a detached load that ends in
 * either data or an error text. Paying moves from `setPaying` through busy texts to `stopPaying`
 * or to `finishCheckout`, which emits `finished`. Setters change their fields first and signal
 * afterwards, so QML reads a consistent state.
 */
#include "ui/plans/pay_flow.h"

#include "airport/panel_api.h"
#include "airport/web_link.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "ui/plans/plan_prices.h"

#include <QPointer>
#include <algorithm>

namespace nelmo {

PayFlow::PayFlow(PanelApi& api, QObject* parent)
    : QObject(parent)
    , m_client(api)
    , m_api(api)
    , m_methods(this) {
    // Fee, total and method visibility depend on the amounts but notify through `stateChanged`, so
    // a change of amounts has to raise that signal too.
    connect(this, &PayFlow::amountsChanged, this, &PayFlow::stateChanged);
}

QString PayFlow::deductionText() const {
    const PayAmounts figures = amounts();
    return figures.deduction > 0 ? u'-' + moneyText(figures.deduction) : QString();
}

QString PayFlow::remainingText() const {
    return moneyText(amounts().remaining);
}

// An id that is not in the list, such as 0 when no method is offered, costs no fee.
qint64 PayFlow::feeFor(qint64 amount) const {
    const QList<V2PaymentMethod>& offered = m_methods.methods();
    const auto picked = std::find_if(offered.begin(), offered.end(), [this](const V2PaymentMethod& method) {
        return method.id == m_selectedMethod;
    });
    return picked == offered.end() ? 0 : picked->handlingFeeFor(amount);
}

QString PayFlow::feeText() const {
    const qint64 fee = feeFor(amounts().remaining);
    return fee > 0 ? moneyText(fee) : QString();
}

QString PayFlow::totalText() const {
    const qint64 remaining = amounts().remaining;
    // The fee is worked out on what the balance leaves: 1000 cents remaining with a fee of 75
    // shows 1075.
    return moneyText(remaining + feeFor(remaining));
}

bool PayFlow::showsMethods() const {
    // An amount may look due while the balance is still being read, so the methods wait for a load
    // that ended without error.
    return !m_loading && m_loadError.isEmpty() && amountDue();
}

bool PayFlow::noMethodOffered() const {
    return showsMethods() && m_methods.count() == 0;
}

QString PayFlow::cycleValue() const {
    const CycleShown cycle = cycleShown();
    return cycleRowValue(cycle.label, cycle.price);
}

QString PayFlow::trafficLine() const {
    const CycleShown cycle = cycleShown();
    const auto lines = checkoutTrafficLines(AppLocalizations::current(), cycle.key, cycle.traffic);
    return lines ? lines->main : QString();
}

QString PayFlow::trafficNote() const {
    const CycleShown cycle = cycleShown();
    const auto lines = checkoutTrafficLines(AppLocalizations::current(), cycle.key, cycle.traffic);
    return lines ? lines->note : QString();
}

void PayFlow::selectMethod(qint64 id) {
    if (m_selectedMethod != id) {
        m_selectedMethod = id;
        m_methods.setSelected(id);
        Q_EMIT stateChanged();
    }
}

void PayFlow::reload() {
    runDetached(runLoad(), QStringLiteral("payDialogLoad"));
}

// Errors are caught here because the task runs detached. The error text is set before `m_loading`
// drops, so one `stateChanged` announces both, and a Retry clears the old error first.
QCoro::Task<void> PayFlow::runLoad() {
    const QPointer<PayFlow> self(this);
    m_loading = true;
    m_loadError.clear();
    Q_EMIT stateChanged();
    try {
        auto loading = loadData();
        co_await loading;
    } catch (...) {
        if (self) {
            m_loadError = describeErrorForUser(std::current_exception());
        }
    }
    if (self) {
        m_loading = false;
        Q_EMIT stateChanged();
    }
}

// An empty stored token counts as none. The failure is thrown, so callers must run inside a task
// or try block that words it for the user.
QString PayFlow::requireToken(const QString& missingText) const {
    const std::optional<QString> token = m_api.session().token();
    if (!token || token->isEmpty()) {
        throw MessageError(missingText);
    }
    return *token;
}

void PayFlow::setMethodList(const QList<V2PaymentMethod>& methods) {
    // Each load preselects the first method and replaces an earlier pick; an empty list gives 0,
    // the id for none.
    m_selectedMethod = methods.isEmpty() ? 0 : methods.first().id;
    m_methods.setMethods(methods, m_selectedMethod);
    Q_EMIT stateChanged();
}

void PayFlow::setLoading(bool loading) {
    m_loading = loading;
    Q_EMIT stateChanged();
}

void PayFlow::setPaying(const QString& busyText) {
    m_paying = true;
    m_busyText = busyText;
    m_payError.clear();
    Q_EMIT stateChanged();
}

void PayFlow::setBusyText(const QString& busyText) {
    m_busyText = busyText;
    Q_EMIT stateChanged();
}

// Called without a text, it also clears the previous error.
void PayFlow::stopPaying(const QString& payError) {
    m_paying = false;
    m_busyText.clear();
    m_payError = payError;
    Q_EMIT stateChanged();
}

void PayFlow::setPayFailure(std::exception_ptr failure) {
    stopPaying(describeErrorForUser(failure));
}

// The outcome is taken by value so that it lives in the coroutine's frame across the wait.
QCoro::Task<void> PayFlow::finishCheckout(CheckoutOutcome outcome) {
    const QPointer<PayFlow> self(this);
    if (outcome.step == CheckoutOutcome::Step::paid) {
        Q_EMIT finished(true);
        co_return;
    }
    // The browser is tried only for a payment page; any other step left here goes straight to the
    // dialog.
    const bool opened = outcome.step == CheckoutOutcome::Step::openPage && openCheckoutPage(outcome);
    if (!opened) {
        // A QR code's payload, or a page the desktop would not open: the user still needs the address.
        stopPaying();
        // Waited for before it is shown: a screen may close it at once.
        auto closing = m_checkoutDialog.wait();
        Q_EMIT checkoutShown(outcome.payload, outcome.step == CheckoutOutcome::Step::openPage);
        // If the wait yields false or the model is gone, the flow ends without `finished`.
        if (!co_await closing || !self) {
            co_return;
        }
    }
    // Reached after the browser took the page or the dialog was closed; neither confirms a
    // payment, hence false.
    Q_EMIT finished(false);
}

} // namespace nelmo
