/*
 * Checks the registration fields and hands AccountForm a task that creates the account and yields
 * its token, signing in when registration gave none.
 */
#include "ui/airport/register_form.h"

#include "airport/v2board_client.h"
#include "l10n/app_localizations.h"
#include "ui/airport/auth_field_checks.h"

namespace nelmo {
namespace {

// The new account's token; when the panel gave none, the token of a sign-in to it.
QCoro::Task<QString> registerAndSignIn(V2boardClient& client, QString email, QString password,
                                       QString inviteCode) {
    // A coroutine may not co_await inside a catch handler, so the handler just ends and the
    // sign-in follows it. Any other exception leaves the task for its caller.
    try {
        auto registering = client.register_(email, password, inviteCode);
        co_return co_await registering;
    } catch (const RegisteredWithoutTokenError&) {
        // Signs in below.
    }
    auto signingIn = client.login(email, password);
    co_return co_await signingIn;
}

} // namespace

RegisterForm::RegisterForm(AccountServices services, QObject* parent)
    : AccountForm(services, parent) {}

void RegisterForm::send() {
    const QString email = m_email.trimmed();
    // The task works on copies, so typing during the request changes nothing sent.
    enter([email, password = m_password, inviteCode = m_inviteCode](
              V2boardClient& client) { return registerAndSignIn(client, email, password, inviteCode); },
          email);
}

bool RegisterForm::validate() {
    const AppLocalizations& texts = AppLocalizations::current();
    // Every field is checked before the signal, so all messages appear together.
    m_emailError = emailFieldError(m_email);
    m_passwordError = newPasswordFieldError(m_password);
    m_confirmationError = m_confirmation == m_password ? QString() : texts.passwordMismatch();
    Q_EMIT validated();
    return m_emailError.isEmpty() && m_passwordError.isEmpty() && m_confirmationError.isEmpty();
}

} // namespace nelmo
