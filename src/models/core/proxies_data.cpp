/*
 * Validates a getProxies reply, then either lends out references to its two parts or builds an
 * owned ProxiesData from them. Both entry points share the same checks, which run to the end
 * before a single entry is moved.
 */
#include "models/core/proxies_data.h"

namespace nelmo {

namespace {

// A decoding step's failure, named as the record reader names it ("ProxiesData.<key>: ...").
template <class F>
auto underKey(const char* key, F step) {
    try {
        return step();
    } catch (const JsonError& error) {
        throw JsonError(std::string("ProxiesData.") + key + ": " + error.what());
    }
}

// Null counts as missing. The message already holds the full path, so calls to this stay outside
// underKey, which would add the prefix a second time.
const json::value& required(const json::object& object, const char* key) {
    const json::value* found = object.if_contains(key);
    if (!found || found->is_null()) {
        throw JsonError(std::string("ProxiesData.") + key + ": required key is missing");
    }
    return *found;
}

void checkEntries(const json::value& proxies) {
    if (!proxies.is_object()) {
        throwJsonType("object", proxies);
    }
    for (const auto& entry : proxies.get_object()) {
        if (!entry.value().is_object()) {
            throw JsonError(std::string(entry.key()) + ": expected object, got " +
                            std::string(jsonKindName(entry.value())));
        }
    }
}

// The names are only checked: decoding them into texts is left to whoever needs them.
void checkNames(const json::value& all) {
    if (!all.is_array()) {
        throwJsonType("array", all);
    }
    // Gives the position in the error: a number as the third name fails with "ProxiesData.all:
    // [2]: expected string, got ...".
    std::size_t index = 0;
    for (const json::value& name : all.get_array()) {
        if (!name.is_string()) {
            throw JsonError("[" + std::to_string(index) + "]: expected string, got " +
                            std::string(jsonKindName(name)));
        }
        ++index;
    }
}

} // namespace

ProxiesReport readProxiesReport(const json::value& value) {
    if (!value.is_object()) {
        throw JsonError("ProxiesData: expected object, got " + std::string(jsonKindName(value)));
    }
    const json::object& object = value.get_object();
    const json::value& proxies = required(object, "proxies");
    underKey("proxies", [&] { checkEntries(proxies); });
    const json::value& all = required(object, "all");
    underKey("all", [&] { checkNames(all); });
    return ProxiesReport{proxies.get_object(), all.get_array()};
}

ProxiesData takeProxiesData(json::value&& value) {
    // The check must come first: a bad entry found during the loop would fail after earlier
    // objects had already been moved out of `value`.
    const ProxiesReport report = readProxiesReport(value);
    ProxiesData out;
    // The moves take the objects inside `value` but leave its "all" array alone, so report.all is
    // still valid in the loop below.
    for (auto& entry : value.get_object().at("proxies").get_object()) {
        out.proxies.insert(toQString(entry.key()), std::move(entry.value().get_object()));
    }
    out.all.reserve(qsizetype(report.all.size()));
    for (const json::value& name : report.all) {
        out.all.append(toQString(name.get_string()));
    }
    return out;
}

} // namespace nelmo
