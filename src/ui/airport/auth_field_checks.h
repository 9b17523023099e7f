#pragma once

// The checks the sign-in screens make of their fields when the user submits; each gives the message
// shown under the field, or an empty text when the field passes.

#include <QString>

namespace nelmo {

// Required (surrounding white space aside) and holding an "@".
QString emailFieldError(const QString& email);
// Required; nothing is trimmed.
QString passwordFieldError(const QString& password);
// A password being chosen: required and at least 8 characters (UTF-16 units); nothing is trimmed.
QString newPasswordFieldError(const QString& password);

} // namespace nelmo
