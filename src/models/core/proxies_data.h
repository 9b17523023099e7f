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

// The reply's data as it came, checked as fromJson<ProxiesData> checks it but not decoded: its entries
// by name and the names in the core's order, each entry an object and each name a text.
struct ProxiesReport {
    const json::object& proxies;
    const json::array& all;
};

// Refuses with the words of fromJson<ProxiesData> what it refuses; the report refers into `value`.
ProxiesReport readProxiesReport(const json::value& value);

// The reply's data decoded as fromJson<ProxiesData> reads it (same checks, same errors), taking the
// proxies' objects over instead of copying them: a large report holds thousands.
ProxiesData takeProxiesData(json::value&& value);

} // namespace nelmo
