#pragma once

// Whether the core's configuration must be built and loaded again, from the set-up inputs of the
// current profile and those from which the last set-up started.

#include "common/date_time.h"
#include "models/core_facing_state.h"

namespace nelmo::SetupStateExt {

// A profile's update time as the set-up inputs hold it: whole milliseconds since the epoch.
std::optional<qint64> updateMillis(const std::optional<DateTime>& lastUpdateDate);

// False before the first set-up (`last` absent). The checks run in a fixed order and the first that
// decides ends the test: profile and its update date, then the rules or the script the overwrite type
// uses, then the DNS override switch and, while it is on, the DNS section.
bool needSetup(const SetupState& current, const std::optional<SetupState>& last);

} // namespace nelmo::SetupStateExt
