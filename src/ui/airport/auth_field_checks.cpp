/*
 * Checks one field at a time and words the result in the current language, testing for emptiness
 * first so that a blank field is called required, not malformed or short.
 */
#include "ui/airport/auth_field_checks.h"

#include "l10n/app_localizations.h"

namespace nelmo {

QString emailFieldError(const QString& email) {
    const QString trimmed = email.trimmed();
    if (trimmed.isEmpty()) {
        return AppLocalizations::current().emailRequired();
    }
    // After trimming, " name " is "name" and fails here, while "name@host" passes.
    if (!trimmed.contains(QLatin1Char('@'))) {
        return AppLocalizations::current().emailInvalid();
    }
    return {};
}

QString passwordFieldError(const QString& password) {
    return password.isEmpty() ? AppLocalizations::current().passwordRequired() : QString();
}

QString newPasswordFieldError(const QString& password) {
    constexpr qsizetype kMinLength = 8;
    if (password.isEmpty()) {
        return AppLocalizations::current().passwordRequired();
    }
    // Seven units give the length message, eight pass.
    return password.size() < kMinLength ? AppLocalizations::current().passwordMinLength() : QString();
}

} // namespace nelmo
