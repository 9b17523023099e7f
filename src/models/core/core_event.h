#pragma once

// The object inside a pushed event: its type by name and the type's data (a log object, a delay, a
// tracked request, a provider name or a crash message).

#include "common/record.h"

namespace nelmo {

struct CoreEvent {
    CoreEventType type = CoreEventType::log;
    json::value data;

    bool operator==(const CoreEvent&) const = default;
    static constexpr auto describe() {
        return record<CoreEvent>("CoreEvent", field("type", &CoreEvent::type).required(),
                                 field("data", &CoreEvent::data));
    }
};

} // namespace nelmo
