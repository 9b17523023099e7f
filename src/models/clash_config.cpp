/*
 * Reads the process lookup mode without failing, even on null or a number.
 */
#include "models/clash_config.h"

namespace nelmo {

FindProcessMode ClashConfig::readFindProcessMode(const json::value& value) {
    return value.is_string() && value.get_string() == "off" ? FindProcessMode::off : FindProcessMode::always;
}

} // namespace nelmo
