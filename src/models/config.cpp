/*
 * Reads the stored configuration; only null is replaced by defaults here.
 */
#include "models/config.h"

namespace nelmo {

Config Config::realFromJson(const json::value& value) {
    return value.is_null() ? Config{} : fromJson(value);
}

} // namespace nelmo
