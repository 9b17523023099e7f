/*
 * Checks the three password fields, sends the change with the stored session's token, then signs
 * out and has the bridge return the interface to the sign-in page. An exception on the way becomes
 * the form's error text and ends the busy state.
 */
#include "ui/airport/change_password_form.h"

#include "airport/airport_auth_bridge.h"
#include "airport/airport_profile_sync.h"
#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "common/app_errors.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"

#include <QPointer>

namespace nelmo {
namespace {

constexpr qsizetype kMinPasswordLength = 8;

} // namespace

ChangePasswordForm::ChangePasswordForm(AccountServices services, AirportAuthBridge& bridge, QObject* parent)
    : FormBackend(parent)
    , m_services(services)
    , m_bridge(bridge) {}

void ChangePasswordForm::send() {
    // Trimmed just as in validate(), so the values sent are the ones that were checked.
    change(m_currentPassword.trimmed(), m_newPassword.trimmed());
}

bool ChangePasswordForm::validate() {
    const AppLocalizations& texts = AppLocalizations::current();
    const QString newPassword = m_newPassword.trimmed();
    const QString confirmation = m_confirmation.trimmed();
    // Each run assigns all three errors, so a message from an earlier attempt is cleared once its
    // field passes.
    m_currentPasswordError = m_currentPassword.trimmed().isEmpty() ? texts.inputCurrentPassword() : QString();
    if (newPassword.isEmpty()) {
        m_newPasswordError = texts.inputNewPassword();
    } else {
        m_newPasswordError = newPassword.size() < kMinPasswordLength ? texts.passwordMinLength() : QString();
    }
    if (confirmation.isEmpty()) {
        m_confirmationError = texts.inputConfirmPassword();
    } else {
        // Compared after trimming, and independently of the length check: "abc" typed twice is too
        // short but no mismatch.
        m_confirmationError = confirmation == newPassword ? QString() : texts.passwordMismatch();
    }
    Q_EMIT validated();
    return m_currentPasswordError.isEmpty() && m_newPasswordError.isEmpty() && m_confirmationError.isEmpty();
}

QCoro::Task<void> ChangePasswordForm::change(QString currentPassword, QString newPassword) {
    // The form can be destroyed during either await, so self is tested after each one before a
    // member or signal is used.
    const QPointer<ChangePasswordForm> self(this);
    const AccountServices services = m_services;
    // Taken up front because requireLogin() follows done(), whose receivers may destroy the form.
    AirportAuthBridge& bridge = m_bridge;
    setBusy(true);
    setErrorText({});
    std::exception_ptr failure;
    try {
        const std::optional<QString> token = services.api.session().token();
        if (!token) {
            // Thrown so that a missing session takes the same path to the error text as a failed
            // request.
            throw MessageError(AppLocalizations::current().notLoggedIn());
        }
        V2boardClient client(services.api);
        // The new password goes before the current one, the reverse of this method's parameters;
        // both are strings, so the compiler would not notice a swap.
        auto changing = client.changePassword(*token, newPassword, currentPassword);
        co_await changing;
        if (!self) {
            co_return;
        }
        Q_EMIT message(AppLocalizations::current().passwordChangedRelogin());
        auto signingOut = services.sync.airportLogout();
        co_await signingOut;
        if (!self) {
            co_return;
        }
        Q_EMIT done();
        bridge.requireLogin();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    // The exception is captured by value, so the wording can still be made after this coroutine
    // has ended.
    showError([failure] { return describeErrorForUser(failure); });
    setBusy(false);
}

} // namespace nelmo
