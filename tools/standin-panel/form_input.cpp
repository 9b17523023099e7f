/*
 * Reads typed fields out of a JSON request body and collects validation errors instead of stopping
 * at the first. A reader that fails records a message and returns an empty or zero value, which
 * looks like ordinary data. Callers therefore read the fields they need first, then ask failure()
 * for the 422 answer before acting on any of the values.
 */
#include "form_input.h"

#include "panel_answers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace nelmo::standin_panel {

namespace {

// "email_code" is named "email code" in the messages.
QString attributeName(const char* field) {
    return QString::fromLatin1(field).replace(u'_', u' ');
}

// Accepts integers in several JSON forms: 3, 3.0 and " 3 " all give 3, while 3.5 and "3.0" give
// nothing.
std::optional<qint64> asInteger(const json::value& value) {
    if (value.is_int64()) {
        return value.get_int64();
    }
    if (value.is_uint64() && value.get_uint64() <= quint64(std::numeric_limits<qint64>::max())) {
        return qint64(value.get_uint64());
    }
    // The bound stays below 2^53 (about 9.007e15), where doubles still hold every integer exactly;
    // it also keeps the cast in range and rejects infinity. NaN fails the comparison with its own
    // truncation.
    if (value.is_double() && value.get_double() == std::trunc(value.get_double()) &&
        std::abs(value.get_double()) < 9.0e15) {
        return qint64(value.get_double());
    }
    if (value.is_string()) {
        // Eighteen digits always fit a qint64, whose maximum has nineteen, so the conversion below
        // needs no overflow check.
        static const QRegularExpression digits(QStringLiteral(R"(^[+-]?\d{1,18}$)"));
        const QString text = toQString(value.get_string()).trimmed();
        if (digits.match(text).hasMatch()) {
            return text.toLongLong();
        }
    }
    return std::nullopt;
}

} // namespace

FormInput::FormInput(const HttpRequest& request) {
    // A body that is not a JSON object carries no fields, so every required one fails.
    try {
        if (const json::value body = parseJson(request.body); body.is_object()) {
            m_body = body.get_object();
        }
    } catch (const JsonError&) {
    }
}

// Null and whitespace-only strings count as missing, but 0 and false are present. Trimming serves
// this test only; text() returns the string with its spaces. The pointer refers into m_body.
const json::value* FormInput::present(const char* field) const {
    const json::value* value = m_body.if_contains(field);
    const bool blank = !value || value->is_null() ||
                       (value->is_string() && toQString(value->get_string()).trimmed().isEmpty());
    return blank ? nullptr : value;
}

// The error keeps the raw field name as its key, while the message uses the spaced form:
// "email_code" yields "The email code field is required."
void FormInput::fail(const char* field, const QString& message) {
    m_errors.append({QString::fromLatin1(field), message.arg(attributeName(field))});
}

QString FormInput::text(const char* field) {
    const json::value* value = present(field);
    if (!value) {
        fail(field, QStringLiteral("The %1 field is required."));
        return {};
    }
    if (!value->is_string()) {
        fail(field, QStringLiteral("The %1 must be a string."));
        return {};
    }
    return toQString(value->get_string());
}

QString FormInput::email(const char* field) {
    static const QRegularExpression address(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    // Comparing the error count before and after text() shows whether it failed. The returned
    // string cannot tell, and without the check a missing field would get a second, misleading
    // error.
    const qsizetype failures = m_errors.size();
    const QString value = text(field);
    if (m_errors.size() == failures && !address.match(value).hasMatch()) {
        fail(field, QStringLiteral("The %1 must be a valid email address."));
        return {};
    }
    return value;
}

QString FormInput::password(const char* field) {
    const qsizetype failures = m_errors.size();
    const QString value = text(field);
    // The length counts UTF-16 units of the untrimmed text, so surrounding spaces count towards
    // the eight.
    if (m_errors.size() == failures && value.size() < 8) {
        fail(field, QStringLiteral("The %1 must be at least 8 characters."));
        return {};
    }
    return value;
}

qint64 FormInput::integer(const char* field) {
    const json::value* value = present(field);
    if (!value) {
        fail(field, QStringLiteral("The %1 field is required."));
        return 0;
    }
    const std::optional<qint64> number = asInteger(*value);
    if (!number) {
        fail(field, QStringLiteral("The %1 must be an integer."));
        return 0;
    }
    return *number;
}

qint64 FormInput::integerIn(const char* field, const QList<qint64>& allowed) {
    const qsizetype failures = m_errors.size();
    const qint64 value = integer(field);
    // Zero is also what integer() returns on failure, so the count decides whether the value is
    // worth checking against the list.
    if (m_errors.size() == failures && !allowed.contains(value)) {
        fail(field, QStringLiteral("The selected %1 is invalid."));
        return 0;
    }
    return value;
}

QString FormInput::textIn(const char* field, const QStringList& allowed) {
    const qsizetype failures = m_errors.size();
    const QString value = text(field);
    if (m_errors.size() == failures && !allowed.contains(value)) {
        fail(field, QStringLiteral("The selected %1 is invalid."));
        return {};
    }
    return value;
}

// A missing or blank field gives nullopt without an error; a non-string also gives nullopt but
// records one, so only failure() tells the two apart.
std::optional<QString> FormInput::optionalText(const char* field) {
    const json::value* value = present(field);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        fail(field, QStringLiteral("The %1 must be a string."));
        return std::nullopt;
    }
    return toQString(value->get_string());
}

std::optional<HttpAnswer> FormInput::failure() const {
    if (m_errors.isEmpty()) {
        return std::nullopt;
    }
    json::object errors;
    for (const auto& [field, message] : m_errors) {
        // Each field maps to an array holding one message; if a field failed more than once, the
        // last message replaces the earlier ones.
        errors[field.toStdString()] = json::array{toJsonString(message)};
    }
    // A stock panel's framework words every validation failure alike; the fields' own texts are in
    // "errors".
    const QString message = QStringLiteral("The given data was invalid.");
    return jsonAnswer(422, json::object{{"message", toJsonString(message)}, {"errors", std::move(errors)}});
}

} // namespace nelmo::standin_panel
