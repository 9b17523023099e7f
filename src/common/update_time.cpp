/*
 * Takes the later of now and previous plus one second: a previous 10:00:05.7 asked at 10:00:05.9
 * gives 10:00:06.
 */
#include "common/update_time.h"

#include "common/timer_source.h"

namespace nelmo {

DateTime updateTimeAfter(const std::optional<DateTime>& previous) {
    const DateTime now = timerSource().now().truncatedToSeconds();
    if (!previous) {
        return now;
    }
    const DateTime next = previous->truncatedToSeconds().addMicroseconds(1'000'000);
    return next > now ? next : now;
}

} // namespace nelmo
