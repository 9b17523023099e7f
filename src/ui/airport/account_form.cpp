/*
 * Runs one sign-in or registration attempt from token to finished form, showing progress and
 * errors only while the form exists.
 */
#include "ui/airport/account_form.h"

#include "airport/v2board_client.h"
#include "controller/error_wording.h"

#include <QPointer>

namespace nelmo {

AccountForm::AccountForm(AccountServices services, QObject* parent)
    : FormBackend(parent)
    , m_services(services) {}

QCoro::Task<void> AccountForm::enter(TokenSource tokenSource, QString fallbackLabel) {
    // Members are reached after a wait only once this pointer has been tested.
    const QPointer<AccountForm> self(this);
    // Copied: the steps run on when the form goes.
    const AccountServices services = m_services;
    setBusy(true);
    setErrorText({});
    std::exception_ptr failure;
    try {
        V2boardClient client(services.api);
        auto obtaining = tokenSource(client);
        const QString token = co_await obtaining;
        auto entering = enterAccount(services, token, fallbackLabel);
        const V2SubscribeData subscription = co_await entering;
        // By now enterAccount has kept the session and synced the profiles, so leaving here loses
        // only the display.
        if (!self) {
            co_return;
        }
        // done() is held back until the dialog is closed through planExhaustedClosed().
        if (subscription.isFreePlanUsedUp()) {
            Q_EMIT planExhaustedShown();
            auto closing = m_planExhausted.wait();
            if (!co_await closing) {
                co_return;
            }
        }
        Q_EMIT done();
    } catch (...) {
        // Kept rather than handled here, so that the test for a vanished form below covers
        // failures as well.
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        showError([failure] { return describeErrorForUser(failure); });
    }
    setBusy(false);
}

} // namespace nelmo
