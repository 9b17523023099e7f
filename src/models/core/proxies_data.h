#pragma once

// The reply of getProxies: every proxy and group by name, and the names in the core's order.

#include "common/record.h"

namespace nelmo {

struct ProxiesData {
    OrderedMap<QString, json::object> proxies;
    QList<QString> all;

    bool operator==(const ProxiesData&) const = default;
    static constexpr auto describe() {
        return record<ProxiesData>("ProxiesData", field("proxies", &ProxiesData::proxies).required(),
                                   field("all", &ProxiesData::all).required());
    }
};

// The reply's data decoded as fromJson<ProxiesData> reads it (same checks, same errors), taking the
// proxies' objects over instead of copying them: a large report holds thousands.
ProxiesData takeProxiesData(json::value&& value);

} // namespace nelmo
