#pragma once

// Where the core downloads its geo data files from.

#include "common/constants.h"
#include "common/record.h"

namespace nelmo {

struct GeoXUrl {
    QString mmdb = constants::geoMmdbUrl;
    QString asn = constants::geoAsnUrl;
    QString geoip = constants::geoIpUrl;
    QString geosite = constants::geoSiteUrl;

    bool operator==(const GeoXUrl&) const = default;
    static constexpr auto describe() {
        return record<GeoXUrl>("GeoXUrl", field("mmdb", &GeoXUrl::mmdb), field("asn", &GeoXUrl::asn),
                               field("geoip", &GeoXUrl::geoip), field("geosite", &GeoXUrl::geosite));
    }

    // Any unreadable value gives the whole default section. No object: the default.
    static GeoXUrl safeFormJson(const json::value& value) { return recordFromJsonOr<GeoXUrl>(value); }
};

} // namespace nelmo
