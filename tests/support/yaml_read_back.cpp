/*
 * Parses YAML text with yaml-cpp and rebuilds it as a JSON value. The entry function loads the
 * node tree, a recursive walk turns maps and sequences into objects and arrays, and unquoted
 * scalars pass through a set of patterns that decide their type. Quoted scalars skip the patterns
 * and stay texts. Failures leave as std::runtime_error.
 */
#include "support/yaml_read_back.h"

#include <QRegularExpression>
#include <QString>
#include <stdexcept>
#include <yaml-cpp/yaml.h>

namespace nelmo::test {

namespace {

json::value resolvePlain(const std::string& text) {
    static const QRegularExpression nullPattern(QStringLiteral("^(~|null|Null|NULL|)$"));
    static const QRegularExpression truePattern(QStringLiteral("^(yes|Yes|YES|true|True|TRUE|on|On|ON)$"));
    static const QRegularExpression falsePattern(
        QStringLiteral("^(no|No|NO|false|False|FALSE|off|Off|OFF)$"));
    // This pattern is wider than the conversion below: 0x1F, 0b11, 1_000 and 1:30 match as
    // integers, but the base-10 conversion rejects them, so they throw instead of passing as text.
    static const QRegularExpression intPattern(QStringLiteral(
        "^[-+]?(0b[01_]+|0o?[0-7_]+|0x[0-9a-fA-F_]+|[0-9][0-9_]*|[1-9][0-9_]*(:[0-5]?[0-9])+)$"));
    static const QRegularExpression floatPattern(
        QStringLiteral("^([-+]?([0-9][0-9_]*)?\\.[0-9_]*([eE][-+]?[0-9]+)?|[-+]?[0-9][0-9_]*[eE][-+]?[0-9]+|["
                       "-+]?[0-9][0-9_]*(:[0-"
                       "5]?[0-9])+\\.[0-9_]*|[-+]?\\.(inf|Inf|INF)|\\.(nan|NaN|NAN))$"));
    const QString value = QString::fromStdString(text);
    if (nullPattern.match(value).hasMatch()) {
        return nullptr;
    }
    if (truePattern.match(value).hasMatch()) {
        return true;
    }
    if (falsePattern.match(value).hasMatch()) {
        return false;
    }
    if (intPattern.match(value).hasMatch()) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // Covers integers above the signed range: 18446744073709551615 fails toLongLong, then
        // succeeds here and is returned unsigned. A number too large for 64 bits fails both and
        // throws.
        if (!ok && value.toULongLong(&ok) && ok) {
            return value.toULongLong();
        }
        if (!ok) {
            throw std::runtime_error("integer in a spelling this check does not convert: " + text);
        }
        return number;
    }
    // Both digit groups around the point are optional in the pattern, so a lone "." matches it and
    // has to be kept as text here.
    if (floatPattern.match(value).hasMatch() && value != u".") {
        return std::stod(text);
    }
    return json::string(text);
}

json::value convert(const YAML::Node& node) {
    switch (node.Type()) {
    case YAML::NodeType::Null:
        return nullptr;
    case YAML::NodeType::Scalar:
        // yaml-cpp gives the tag "?" to an untagged plain scalar, which tells 123 from "123".
        return node.Tag() == "?" ? resolvePlain(node.Scalar()) : json::value(json::string(node.Scalar()));
    case YAML::NodeType::Sequence: {
        json::array out;
        for (const auto& item : node) {
            out.push_back(convert(item));
        }
        return out;
    }
    case YAML::NodeType::Map: {
        json::object out;
        for (const auto& entry : node) {
            const YAML::Node& key = entry.first;
            // An unquoted key such as on or 12 throws, while the same key in quotes passes.
            if (key.Tag() == "?" && !resolvePlain(key.Scalar()).is_string()) {
                throw std::runtime_error("plain key read as a non-text scalar: " + key.Scalar());
            }
            out[key.Scalar()] = convert(entry.second);
        }
        return out;
    }
    case YAML::NodeType::Undefined:
        break;
    }
    throw std::runtime_error("undefined YAML node");
}

} // namespace

json::value readBackYaml(const std::string& text) {
    try {
        return convert(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(std::string("invalid YAML: ") + error.what());
    }
}

} // namespace nelmo::test
