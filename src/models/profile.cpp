/*
 * Builds a profile for a subscription URL; the fields not named here keep their in-class defaults.
 */
#include "models/profile.h"

#include "common/snowflake.h"

namespace nelmo {

Profile Profile::normal(const QString& url, const QString& label) {
    return {.id = Snowflake::instance().id(),
            .label = label,
            .url = url,
            .autoUpdateDuration = std::chrono::hours(24)};
}

} // namespace nelmo
