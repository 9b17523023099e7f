#pragma once

// The one JSON representation of the program is Boost.JSON; these helpers bridge it to Qt text.

#include <QByteArray>
#include <QString>
#include <boost/json.hpp>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nelmo {

namespace json = boost::json;

// A JSON value of the wrong shape met by a strict reader; `what()` names the path to the value.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QString toQString(const json::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QString toQString(json::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline json::string toJsonString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// How deeply arrays and objects may nest in a parsed text. Real configurations stay within a few tens of
// levels. The bound keeps every recursive walk of a parsed value (parse, copy, comparison, text form,
// serialisation, YAML) within half a MiB of stack even in a Debug build, where the heaviest walk takes
// some 400 bytes per level: well inside the stack the background threads are given
// (kBackgroundStackBytes, background_task.h) and the main thread's (8 MiB by default).
inline constexpr std::size_t kMaxJsonDepth = 1000;

// Parses a whole JSON text, nested at most kMaxJsonDepth levels; a syntax error or a deeper text becomes
// a JsonError.
json::value parseJson(std::string_view text);
json::value parseJson(const QByteArray& text);
json::value parseJson(const QString& text);

QByteArray serializeJson(const json::value& value);
QString serializeJsonText(const json::value& value);

// A readable name of a JSON value's kind for error texts ("string", "object"...).
std::string_view jsonKindName(const json::value& value);

} // namespace nelmo
