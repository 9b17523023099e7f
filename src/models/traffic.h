#pragma once

// Upload and download: bytes per second for a rate, bytes for totals. Numbers stay as the core sent
// them, integer or real.

#include "common/number.h"
#include "common/record.h"

namespace nelmo {

struct Traffic {
    Number up;
    Number down;

    bool operator==(const Traffic&) const = default;
    static constexpr auto describe() {
        return record<Traffic>("Traffic", field("up", &Traffic::up), field("down", &Traffic::down));
    }
};

// "1KB ↑ 1.5KB ↓".
QString desc(const Traffic& traffic);
// "↑ 1KB/s   ↓ 1.5KB/s".
QString speedText(const Traffic& traffic);

} // namespace nelmo
