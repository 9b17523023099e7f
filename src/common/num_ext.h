#pragma once

// Byte counts as traffic figures with units, and the short number text they use.

#include "common/record.h"

namespace nelmo {

// A formatted traffic figure: "1.5" and "KB".
struct TrafficShow {
    QString value;
    QString unit;

    // The value immediately followed by the unit: "1.5KB".
    QString show() const { return value + unit; }

    bool operator==(const TrafficShow&) const = default;
    static constexpr auto describe() {
        return record<TrafficShow>("TrafficShow", field("value", &TrafficShow::value),
                                   field("unit", &TrafficShow::unit));
    }
};

// The value with one decimal (a tie rounds away from zero), trailing zeros and a bare point removed:
// 1.0 gives "1", 1.25 gives "1.3", 10.0 gives "10".
QString fixed(double value);

// Divides by 1024 while the value is at least 1024, up to TB: 1536 gives 1.5 KB.
TrafficShow traffic(double bytes);

} // namespace nelmo
