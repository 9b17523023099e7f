#pragma once

// The parameter records that requests carry, and how they travel: a record is encoded to its JSON text
// and that text is the request's "data" (a JSON string whose content is the record's object).

#include "common/record.h"

namespace nelmo {

struct InitParams {
    QString homeDir;
    int version = 0;

    bool operator==(const InitParams&) const = default;
    static constexpr auto describe() {
        return record<InitParams>("InitParams",
                                  field("homeDir", &InitParams::homeDir).key("home-dir").required(),
                                  field("version", &InitParams::version).required());
    }
};

struct SetupParams {
    // Group name -> the proxy selected in it; equality ignores the insertion order.
    OrderedMap<QString, QString> selectedMap;
    QString testUrl;

    bool operator==(const SetupParams&) const = default;
    static constexpr auto describe() {
        return record<SetupParams>(
            "SetupParams", field("selectedMap", &SetupParams::selectedMap).key("selected-map").required(),
            field("testUrl", &SetupParams::testUrl).key("test-url").required());
    }
};

struct ChangeProxyParams {
    QString groupName;
    QString proxyName;

    bool operator==(const ChangeProxyParams&) const = default;
    static constexpr auto describe() {
        return record<ChangeProxyParams>(
            "ChangeProxyParams",
            field("groupName", &ChangeProxyParams::groupName).key("group-name").required(),
            field("proxyName", &ChangeProxyParams::proxyName).key("proxy-name").required());
    }
};

// geoType is one of "GEOIP", "GEOSITE", "MMDB", "ASN"; geoName the file holding it.
struct UpdateGeoDataParams {
    QString geoType;
    QString geoName;

    bool operator==(const UpdateGeoDataParams&) const = default;
    static constexpr auto describe() {
        return record<UpdateGeoDataParams>(
            "UpdateGeoDataParams", field("geoType", &UpdateGeoDataParams::geoType).key("geo-type").required(),
            field("geoName", &UpdateGeoDataParams::geoName).key("geo-name").required());
    }
};

// The argument of a delay test. It has no record of its own on the application's side; the core
// always gets this fixed timeout, whatever the caller's own time-out.
struct DelayTestParams {
    static constexpr int timeoutMs = 5000;

    QString proxyName;
    int timeout = timeoutMs;
    QString testUrl;

    bool operator==(const DelayTestParams&) const = default;
    static constexpr auto describe() {
        return record<DelayTestParams>(
            "DelayTestParams", field("proxyName", &DelayTestParams::proxyName).key("proxy-name").required(),
            field("timeout", &DelayTestParams::timeout),
            field("testUrl", &DelayTestParams::testUrl).key("test-url"));
    }
};

// The request data of a parameter record: its JSON text as a JSON string.
template <Record R>
json::value encodedParams(const R& params) {
    return json::string(json::serialize(toJson(params)));
}

// The reverse, for the core's side: fails with JsonError unless the data is a text holding the object.
template <Record R>
R decodeParams(const json::value& data) {
    if (!data.is_string()) {
        throw JsonError(std::string(R::describe().name) + ": data must be a JSON text, got " +
                        std::string(jsonKindName(data)));
    }
    return fromJson<R>(parseJson(std::string_view(data.get_string())));
}

} // namespace nelmo
