#pragma once

#include "common/json.h"

#include <QString>

namespace nelmo::test {

// The text of a JSON string value; "" for any other value.
inline QString text(const json::value& value) {
    return value.is_string() ? toQString(value.get_string()) : QString();
}

} // namespace nelmo::test
