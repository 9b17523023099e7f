/*
 * Turns YAML text into JSON values. loadYamlMapping reads the whole file, lets yaml-cpp parse it
 * and insists on a map at the top, then yamlToJson walks the node tree recursively. Unquoted
 * scalars get their type from their spelling, and merge keys are folded in once a map's own keys
 * are known. Unreadable files, syntax errors and a wrong top-level kind all leave as ConfigError,
 * so a caller has one exception type to catch for them.
 */
#include "yaml_json.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <limits>
#include <yaml-cpp/yaml.h>

namespace nelmo::standin {

namespace {

// The order of the tests matters: integers are tried before reals, because the real pattern also
// matches "42" and would turn it into a double. Text that fits no form falls through to the end
// and stays a string.
json::value plainScalar(const std::string& text) {
    // Most scalars of a profile are names and rule lines: no number, boolean or null starts like them.
    if (!text.empty() && !std::strchr("0123456789+-.~nNtTfF", text.front())) {
        return json::string(text);
    }
    static const QRegularExpression decimal(QStringLiteral("^[-+]?[0-9]+$"));
    static const QRegularExpression real(
        QStringLiteral("^[-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?$"));
    const QString value = QString::fromStdString(text);
    if (value.isEmpty() || value == u"~" || value == u"null" || value == u"Null" || value == u"NULL") {
        return nullptr;
    }
    if (value == u"true" || value == u"True" || value == u"TRUE") {
        return true;
    }
    if (value == u"false" || value == u"False" || value == u"FALSE") {
        return false;
    }
    bool ok = false;
    if (decimal.match(value).hasMatch()) {
        if (const qlonglong number = value.toLongLong(&ok); ok) {
            return std::int64_t(number);
        }
        // Reached when the number does not fit a signed 64-bit integer: 9223372036854775808
        // becomes unsigned, while 18446744073709551616 fits neither type and ends as a double,
        // losing precision.
        if (const qulonglong number = value.toULongLong(&ok); ok) {
            return std::uint64_t(number);
        }
        return value.toDouble();
    }
    // "0x1F" gives 31 and "0o17" gives 15; when the digits do not parse, as in "0xZZ", the value
    // ends as text.
    if (value.startsWith(u"0x") || value.startsWith(u"0o")) {
        if (const qlonglong number = value.mid(2).toLongLong(&ok, value[1] == u'x' ? 16 : 8); ok) {
            return std::int64_t(number);
        }
    }
    if (real.match(value).hasMatch()) {
        return value.toDouble();
    }
    const QString lower = value.toLower();
    if (lower == u".inf" || lower == u"+.inf") {
        return std::numeric_limits<double>::infinity();
    }
    if (lower == u"-.inf") {
        return -std::numeric_limits<double>::infinity();
    }
    if (lower == u".nan") {
        return std::nan("");
    }
    return json::string(text);
}

// JSON keys must be strings, so a scalar key keeps its spelling (1 becomes "1") and a sequence or
// map used as a key is written out as YAML.
std::string keyText(const YAML::Node& key) {
    return key.IsScalar() ? key.Scalar() : YAML::Dump(key);
}

// Only absent keys are added, so in a sequence of maps the earlier one wins: merging [{a: 1}, {a:
// 2, b: 3}] gives a = 1, b = 3. Nested maps are not combined, and a null source changes nothing.
void mergeInto(json::object& target, const json::value& source) {
    if (source.is_object()) {
        for (const auto& entry : source.get_object()) {
            if (!target.contains(entry.key())) {
                target.emplace(entry.key(), entry.value());
            }
        }
    } else if (source.is_array()) {
        for (const auto& element : source.get_array()) {
            mergeInto(target, element);
        }
    }
}

} // namespace

json::value yamlToJson(const YAML::Node& node) {
    switch (node.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null:
        return nullptr;
    case YAML::NodeType::Scalar:
        // Quoted scalars carry the tag "!" and are always texts.
        return node.Tag() == "!" ? json::value(json::string(node.Scalar())) : plainScalar(node.Scalar());
    case YAML::NodeType::Sequence: {
        json::array out;
        out.reserve(node.size());
        for (const auto& element : node) {
            out.push_back(yamlToJson(element));
        }
        return out;
    }
    case YAML::NodeType::Map: {
        json::object out;
        json::value merged;
        for (const auto& entry : node) {
            const std::string key = keyText(entry.first);
            if (key == "<<") {
                merged = yamlToJson(entry.second);
            } else {
                out[key] = yamlToJson(entry.second);
            }
        }
        // Explicit keys win over merged ones, whatever their position.
        mergeInto(out, merged);
        return out;
    }
    }
    return nullptr;
}

json::object loadYamlMapping(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ConfigError("open " + path.toStdString() + ": " +
                          (file.exists() ? "permission denied" : "no such file or directory"));
    }
    const QByteArray text = file.readAll();
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text.constData(), std::size_t(text.size())));
    } catch (const YAML::Exception& error) {
        throw ConfigError(std::string("yaml: ") + error.what());
    }
    // An empty file parses to a null node, so it is rejected here too.
    if (!root.IsMap()) {
        throw ConfigError("config is not a map");
    }
    return yamlToJson(root).get_object();
}

} // namespace nelmo::standin
