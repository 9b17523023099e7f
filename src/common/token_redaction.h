#pragma once

// Subscription and session tokens travel as "token=..." in addresses, and panels and servers echo those
// addresses back in pages and errors, with or without the scheme and host in front. Every log line and
// every message the user reads passes through here, so such a value never reaches either.

#include <QString>

namespace nelmo {

// The text with the value of every "token=" (any case, also as the end of a longer name such as
// "access_token=") replaced by "(redacted)".
QString redactTokens(const QString& text);

} // namespace nelmo
