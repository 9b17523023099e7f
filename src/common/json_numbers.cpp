#include "common/json_numbers.h"

#include <cmath>

namespace nelmo {

json::object truncateNumbersAt(json::object object, std::initializer_list<std::string_view> keys) {
    // 2^63 as a double: the first value outside the signed 64-bit range.
    constexpr double limit = 9223372036854775808.0;
    for (const auto key : keys) {
        json::value* found = object.if_contains(key);
        if (!found || !found->is_double()) {
            continue;
        }
        const double number = std::trunc(found->get_double());
        if (std::isfinite(number) && number >= -limit && number < limit) {
            *found = std::int64_t(number);
        }
    }
    return object;
}

} // namespace nelmo
