#pragma once

#include "common/json.h"

#include <string>

namespace nelmo::test {

// Parses YAML text with yaml-cpp and gives the JSON value a reader would see. Plain scalars resolve
// as YAML 1.1 and 1.2 readers take them (null, booleans with yes/no/on/off, integers, floats); quoted
// and block scalars stay texts. A plain map key that a reader would not take as text fails with a
// std::runtime_error, as does text that is not valid YAML.
json::value readBackYaml(const std::string& text);

} // namespace nelmo::test
