/*
 * Converts between JSON values and Qt text. The parse overloads all end in the string_view one,
 * which alone applies the depth bound and turns errors into JsonError.
 */
#include "common/json.h"

namespace nelmo {

json::value parseJson(std::string_view text) {
    json::parse_options options;
    options.max_depth = kMaxJsonDepth;
    // Passing an error code makes Boost.JSON report a syntax error or excess depth here instead of
    // throwing its own exception type.
    boost::system::error_code error;
    json::value value = json::parse(text, error, {}, options);
    if (error) {
        throw JsonError("Invalid JSON: " + error.message());
    }
    return value;
}

json::value parseJson(const QByteArray& text) {
    return parseJson(std::string_view(text.constData(), std::size_t(text.size())));
}

json::value parseJson(const QString& text) {
    return parseJson(text.toUtf8());
}

QByteArray serializeJson(const json::value& value) {
    const std::string text = json::serialize(value);
    // The byte array takes a copy, so the local string may go.
    return QByteArray(text.data(), qsizetype(text.size()));
}

QString serializeJsonText(const json::value& value) {
    return QString::fromUtf8(serializeJson(value));
}

std::string_view jsonKindName(const json::value& value) {
    switch (value.kind()) {
    case json::kind::null:
        return "null";
    case json::kind::bool_:
        return "bool";
    case json::kind::int64:
    // Boost.JSON stores integers above the signed 64-bit range, such as 9223372036854775808, as
    // uint64; error texts need no distinction.
    case json::kind::uint64:
        return "int";
    case json::kind::double_:
        return "double";
    case json::kind::string:
        return "string";
    case json::kind::array:
        return "array";
    case json::kind::object:
        return "object";
    }
    return "unknown";
}

} // namespace nelmo
