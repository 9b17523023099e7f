#pragma once

// One delay result: pushed by the core or given by a delay test.

#include "common/record.h"

namespace nelmo {

struct Delay {
    QString name;
    QString url;
    // Milliseconds; -1 when the test failed or got no answer, absent while none is known.
    std::optional<int> value;

    bool operator==(const Delay&) const = default;
    static constexpr auto describe() {
        return record<Delay>("Delay", field("name", &Delay::name).required(),
                             field("url", &Delay::url).required(), field("value", &Delay::value));
    }
};

} // namespace nelmo
