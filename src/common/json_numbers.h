#pragma once

// Some stored forms take any JSON number where an integer is meant and cut it to its integer part
// (ids written by a JavaScript side may arrive as 1.7e17 or 3.0). The strict integer codec refuses
// fractions, so such readers first truncate the numbers at their integer keys.

#include "common/json.h"

#include <initializer_list>
#include <string_view>

namespace nelmo {

// Replaces a finite, in-range real number at each key by its integer part; other values stay as they
// are, so the strict reader still reports them.
json::object truncateNumbersAt(json::object object, std::initializer_list<std::string_view> keys);

} // namespace nelmo
