/*
 * Creates script records and finds them by id in a list.
 */
#include "models/script.h"

#include "common/snowflake.h"
#include "common/update_time.h"

namespace nelmo {

Script Script::create(const QString& label) {
    return {.id = Snowflake::instance().id(), .label = label, .lastUpdateTime = updateTimeAfter()};
}

std::optional<Script> ScriptsExt::get(const QList<Script>& scripts, std::optional<qint64> id) {
    if (!id) {
        return std::nullopt;
    }
    for (const auto& script : scripts) {
        if (script.id == *id) {
            // The script is returned as a copy, so later edits to the list do not reach it.
            return script;
        }
    }
    return std::nullopt;
}

} // namespace nelmo
