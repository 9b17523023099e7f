/*
 * Supplies the two steps the common account form leaves open: checking the fields, and handing
 * over the client call that signs in.
 */
#include "ui/airport/login_form.h"

#include "airport/v2board_client.h"
#include "l10n/app_localizations.h"
#include "ui/airport/auth_field_checks.h"

namespace nelmo {

LoginForm::LoginForm(AccountServices services, QObject* parent)
    : AccountForm(services, parent) {}

void LoginForm::send() {
    // The values are copied into the call, so later typing cannot alter the request.
    enter([email = m_email.trimmed(),
           password = m_password](V2boardClient& client) { return client.login(email, password); },
          AppLocalizations::current().profile());
}

bool LoginForm::validate() {
    // Both fields are checked before the result is formed, so both errors can show together.
    m_emailError = emailFieldError(m_email);
    m_passwordError = passwordFieldError(m_password);
    Q_EMIT validated();
    return m_emailError.isEmpty() && m_passwordError.isEmpty();
}

} // namespace nelmo
