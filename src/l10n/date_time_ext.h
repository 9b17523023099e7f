#pragma once

// Date texts of the interface: the full local time to the second, the date, and how long ago.

#include "common/date_time.h"
#include "common/timer_source.h"

#include <QString>

namespace nelmo {

// "2024-05-01 08:30:00": date and time to the second.
QString showFull(const DateTime& value);
// "2024-05-01".
QString show(const DateTime& value);
bool isBeforeNow(const DateTime& value, const DateTime& now = timerSource().now());
// "Just now", "3 minutes ago", ... "2 years ago"; a time in the future is "Just now".
QString lastUpdateTimeDesc(const DateTime& value, const DateTime& now = timerSource().now());

} // namespace nelmo
