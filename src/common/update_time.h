#pragma once

// The time stamp of an update of a stored record (a profile's download, a script's save).

#include "common/date_time.h"

#include <optional>

namespace nelmo {

// Now, in whole seconds as the database keeps dates, so that the value in memory equals the one read
// back and a refresh from storage is no change. Always at least a second after `previous`, so that two
// updates within one second still differ.
DateTime updateTimeAfter(const std::optional<DateTime>& previous = std::nullopt);

} // namespace nelmo
