#pragma once

// How the panel's answers are read, member by member. A panel sends numbers as JSON numbers or as
// texts, and leaves members out or null depending on its version and configuration; each reader says
// what it makes of that. Missing and null members never reach a reader (the record toolkit keeps the
// field's default), except where a reader is called on a member that may be absent (`memberOf`).

#include "common/json.h"

#include <QString>
#include <optional>
#include <string_view>

namespace nelmo {

// The member of an object, or a null value when it is missing.
const json::value& memberOf(const json::object& object, std::string_view key);

// A decimal integer written as text, white space around and a sign allowed; none otherwise.
std::optional<qint64> parseIntegerText(const QString& text);

// An integer as it is, any other number cut toward zero, anything else read from its text form as a
// decimal integer; 0 when that fails (null is 0).
qint64 tolerantInt(const json::value& value);

// Like tolerantInt, but what does not read as an integer (null included) gives none.
std::optional<qint64> optionalInt(const json::value& value);

// tolerantInt of a value that is known to be there: present as a value even when it reads as 0.
std::optional<qint64> presentInt(const json::value& value);

// An integer or a text that reads as one; any other kind (a real number among them) gives none.
std::optional<qint64> integerOrText(const json::value& value);

// An integer as it is, any other value read from its text form as a decimal integer (so a real number
// gives none).
std::optional<qint64> integerOrTextForm(const json::value& value);

// An integer, or a text that reads as one (panels send ids as "31" too); anything else fails with
// JsonError, so the record that needs it cannot be read.
qint64 requiredInt(const json::value& value);

// A number, or a text that reads as a decimal number, in hundredths ("2.5" and 2.5 are 250), rounded to
// the nearest hundredth; 0 for anything else (null included).
qint64 hundredthsOrZero(const json::value& value);

// Any value as the panel's own runtime prints it: a text as it is, "null", "1.0", "true", "[1, 2]",
// "{a: 1}" (members in the order received).
QString printedText(const json::value& value);

// printedText, but null gives an empty text (the reader of a text field with an empty default).
QString textForm(const json::value& value);

// Strictly a text (null gives an empty one); any other kind fails with JsonError.
QString strictText(const json::value& value);
std::optional<QString> strictOptionalText(const json::value& value);

// A plan's traffic: none for nothing, 0 or less; a value below 1,000,000 counts gibibytes, from
// 1,000,000 on it is already bytes.
std::optional<qint64> normalizePlanTransferToBytes(std::optional<qint64> value);

// optionalInt, then normalizePlanTransferToBytes.
std::optional<qint64> planTransferBytes(const json::value& value);

} // namespace nelmo
