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

json::value& required(json::object& object, const char* key) {
    json::value* found = object.if_contains(key);
    if (!found || found->is_null()) {
        throw JsonError(std::string("ProxiesData.") + key + ": required key is missing");
    }
    return *found;
}

} // namespace

ProxiesData takeProxiesData(json::value&& value) {
    if (!value.is_object()) {
        throw JsonError("ProxiesData: expected object, got " + std::string(jsonKindName(value)));
    }
    json::object& object = value.get_object();
    ProxiesData out;
    json::value& proxies = required(object, "proxies");
    underKey("proxies", [&] {
        if (!proxies.is_object()) {
            throwJsonType("object", proxies);
        }
        for (auto& entry : proxies.get_object()) {
            if (!entry.value().is_object()) {
                throw JsonError(std::string(entry.key()) + ": expected object, got " +
                                std::string(jsonKindName(entry.value())));
            }
            out.proxies.insert(toQString(entry.key()), std::move(entry.value().get_object()));
        }
    });
    json::value& all = required(object, "all");
    out.all = underKey("all", [&] { return fromJson<QList<QString>>(all); });
    return out;
}

} // namespace nelmo
