#pragma once

// Any failure as one short sentence in the user's language: never a stack trace, a type name or a
// socket message. Every failure of an operation the user started goes through describeErrorForUser.

#include <QString>
#include <exception>

namespace nelmo {

// The sentence for the user; never fails. An empty text means "tell the user nothing" (an expired
// panel session, which the sign-in screen handles).
QString describeErrorForUser(std::exception_ptr error, const QString& stackTrace = {});

// The classification itself; may fail (describeErrorForUser guards it). Writes the warning line
// "friendly error: <type> <text>" (URLs cut to their origin) before classifying.
QString friendlyErrorMessage(std::exception_ptr error, const QString& stackTrace = {});

// True when the text is empty or reads like code or a system message rather than a sentence.
bool looksLikeTechnicalNoise(const QString& text);

} // namespace nelmo
