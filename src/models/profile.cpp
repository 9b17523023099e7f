#include "models/profile.h"

#include "common/json_numbers.h"
#include "common/snowflake.h"

namespace nelmo {

Profile Profile::normal(const QString& url, const QString& label) {
    return {.id = Snowflake::instance().id(),
            .label = label,
            .url = url,
            .autoUpdateDuration = std::chrono::hours(24)};
}

Profile Profile::fromJson(const json::value& value) {
    if (!value.is_object()) {
        return recordFromJson<Profile>(value);
    }
    return recordFromJson<Profile>(
        truncateNumbersAt(value.get_object(), {"id", "autoUpdateDuration", "scriptId", "order"}));
}

} // namespace nelmo
