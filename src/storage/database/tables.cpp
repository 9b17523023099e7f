/*
 * Builds the condition that keeps listed rows during a delete.
 */
#include "storage/database/tables.h"

namespace nelmo {

std::string notAmong(std::string_view column) {
    return "\"" + std::string(column) + "\" NOT IN (SELECT value FROM json_each(?1))";
}

} // namespace nelmo
