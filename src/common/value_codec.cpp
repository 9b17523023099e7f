/*
 * Prints numbers, JSON trees and durations as text and words the error for a wrong JSON kind, on
 * behalf of the codecs. writeJsonText walks a tree by calling itself for each element and entry,
 * and hands doubles to writeDoubleText, so a real inside free-form JSON prints like a double
 * field.
 */
#include "common/value_codec.h"

#include <array>
#include <charconv>

namespace nelmo {

void throwJsonType(std::string_view expected, const json::value& actual) {
    throw JsonError("expected " + std::string(expected) + ", got " + std::string(jsonKindName(actual)));
}

void writeDoubleText(QString& out, double value) {
    if (std::isnan(value)) {
        out += u"NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? u"Infinity" : u"-Infinity";
        return;
    }
    std::array<char, 64> buffer{};
    // For 0 and magnitudes from 1e-6 to below 1e21 the digits are written out; outside, to_chars
    // picks the shorter form, so 1e-7 gives "1e-07". Both fit the 64 characters.
    const bool plain = std::abs(value) < 1e21 && (value == 0 || std::abs(value) >= 1e-6);
    const auto result =
        plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    // 5 comes as "5" and gains ".0"; an exponent already marks a real, so "1e-07" stays.
    if (!text.contains(u'.') && !text.contains(u'e')) {
        text += u".0";
    }
    out += text;
}

void writeJsonText(QString& out, const json::value& value) {
    switch (value.kind()) {
    case json::kind::null:
        out += u"null";
        return;
    case json::kind::bool_:
        out += value.get_bool() ? u"true" : u"false";
        return;
    case json::kind::int64:
        out += QString::number(value.get_int64());
        return;
    case json::kind::uint64:
        out += QString::number(value.get_uint64());
        return;
    case json::kind::double_:
        writeDoubleText(out, value.get_double());
        return;
    // Without quotes or escapes, like the keys below: {"a": ["b", 1]} prints as {a: [b, 1]}, which
    // cannot be parsed back as JSON.
    case json::kind::string:
        out += toQString(value.get_string());
        return;
    case json::kind::array: {
        out += u'[';
        bool first = true;
        for (const auto& element : value.get_array()) {
            if (!first) {
                out += u", ";
            }
            first = false;
            writeJsonText(out, element);
        }
        out += u']';
        return;
    }
    case json::kind::object: {
        out += u'{';
        bool first = true;
        for (const auto& entry : value.get_object()) {
            if (!first) {
                out += u", ";
            }
            first = false;
            out += toQString(entry.key());
            out += u": ";
            writeJsonText(out, entry.value());
        }
        out += u'}';
        return;
    }
    }
}

std::size_t hashJson(const json::value& value) {
    return std::hash<json::value>{}(value);
}

void Codec<std::chrono::microseconds>::writeText(QString& out, std::chrono::microseconds value) {
    qint64 micros = value.count();
    // The sign is taken off first, since division and remainder would carry it into the parts: -90
    // s prints as -0:01:30.000000.
    if (micros < 0) {
        out += u'-';
        micros = -micros;
    }
    // Hours do not roll over into days: 30 hours print as 30:00:00.000000.
    const qint64 hours = micros / 3'600'000'000LL;
    const qint64 minutes = micros / 60'000'000LL % 60;
    const qint64 seconds = micros / 1'000'000LL % 60;
    out += QStringLiteral("%1:%2:%3.%4")
               .arg(hours)
               .arg(minutes, 2, 10, QLatin1Char('0'))
               .arg(seconds, 2, 10, QLatin1Char('0'))
               .arg(micros % 1'000'000LL, 6, 10, QLatin1Char('0'));
}

} // namespace nelmo
