/*
 * Turns loosely typed JSON members into integers, hundredths, texts and traffic amounts. Most
 * integer readers end in one decimal parser and differ in what they do with real numbers, null and
 * unreadable text: give none, give 0 or throw.
 */
#include "airport/panel_readers.h"

#include "common/value_codec.h"

#include <cmath>
#include <limits>

namespace nelmo {

namespace {

constexpr qint64 kGibibyte = qint64(1) << 30;
// Plan traffic from this value on is given in bytes, below it in gibibytes.
constexpr qint64 kPlanTrafficBytesFrom = 1'000'000;

std::optional<qint64> truncated(double value) {
    // Beyond ±2^63 a real number names no 64-bit integer.
    constexpr double limit = 9223372036854775808.0;
    // Both ends are exact as doubles: 2^63 itself is already too large, while -2^63 still fits.
    // The finite test comes first, as casting NaN or an infinity is undefined. So -2.9 gives -2.
    if (!std::isfinite(value) || std::trunc(value) >= limit || std::trunc(value) < -limit) {
        return std::nullopt;
    }
    return qint64(std::trunc(value));
}

} // namespace

const json::value& memberOf(const json::object& object, std::string_view key) {
    // Static, so that the reference returned for a missing key stays valid; a found member lives
    // only as long as its object.
    static const json::value null;
    const json::value* found = object.if_contains(key);
    return found ? *found : null;
}

std::optional<qint64> parseIntegerText(const QString& text) {
    bool ok = false;
    // Text such as "12.0", or a number beyond 64 bits, fails here and gives none.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> optionalInt(const json::value& value) {
    if (value.is_int64()) {
        return value.get_int64();
    }
    if (value.is_double()) {
        return truncated(value.get_double());
    }
    if (value.is_null()) {
        return std::nullopt;
    }
    return parseIntegerText(textForm(value));
}

qint64 tolerantInt(const json::value& value) {
    return optionalInt(value).value_or(0);
}

std::optional<qint64> presentInt(const json::value& value) {
    return tolerantInt(value);
}

std::optional<qint64> integerOrText(const json::value& value) {
    if (value.is_int64()) {
        return value.get_int64();
    }
    if (value.is_string()) {
        return parseIntegerText(toQString(value.get_string()));
    }
    return std::nullopt;
}

std::optional<qint64> integerOrTextForm(const json::value& value) {
    // Here 2.0 prints as "2.0" and gives none, where optionalInt gives 2.
    return value.is_int64() ? std::optional<qint64>(value.get_int64()) : parseIntegerText(textForm(value));
}

qint64 requiredInt(const json::value& value) {
    const std::optional<qint64> read = integerOrText(value);
    if (!read) {
        throwJsonType("integer", value);
    }
    return *read;
}

qint64 hundredthsOrZero(const json::value& value) {
    if (value.is_int64()) {
        return value.get_int64() * 100;
    }
    if (value.is_uint64()) {
        return qint64(value.get_uint64()) * 100;
    }
    // Stays 0 for null, booleans, arrays and objects, which neither branch below takes.
    double number = 0;
    if (value.is_double()) {
        number = value.get_double();
    } else if (value.is_string()) {
        bool ok = false;
        number = toQString(value.get_string()).trimmed().toDouble(&ok);
        if (!ok) {
            return 0;
        }
    }
    return std::isfinite(number) ? std::llround(number * 100) : 0;
}

QString printedText(const json::value& value) {
    QString text;
    writeJsonText(text, value);
    return text;
}

QString textForm(const json::value& value) {
    return value.is_null() ? QString() : printedText(value);
}

QString strictText(const json::value& value) {
    if (value.is_null()) {
        return {};
    }
    if (!value.is_string()) {
        throwJsonType("string", value);
    }
    return toQString(value.get_string());
}

// Keeps null apart from an empty text, which strictText alone would merge.
std::optional<QString> strictOptionalText(const json::value& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    return strictText(value);
}

std::optional<qint64> normalizePlanTransferToBytes(std::optional<qint64> value) {
    if (!value || *value <= 0) {
        return std::nullopt;
    }
    if (*value >= kPlanTrafficBytesFrom) {
        return value;
    }
    // The value is below 1,000,000 here, so the product stays near 10^15 at most and cannot
    // overflow. A plan of 100 becomes 107,374,182,400 bytes.
    return *value * kGibibyte;
}

std::optional<qint64> planTransferBytes(const json::value& value) {
    // A real 1.5 is cut to 1 gibibyte and 0.5 to none; the text "1.5" gives none.
    return normalizePlanTransferToBytes(optionalInt(value));
}

} // namespace nelmo
