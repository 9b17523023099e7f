#pragma once

// Reading Clash YAML files into the program's JSON values, resolving plain scalars the way a YAML 1.2
// core-schema reader does (integers stay integers, "yes" stays a text) and honouring merge keys.

#include "common/json.h"

#include <QString>
#include <stdexcept>

namespace YAML {
class Node;
}

namespace nelmo::standin {

// A configuration that cannot be read; `what()` is the text the core answers with.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

json::value yamlToJson(const YAML::Node& node);

// The file's top-level mapping; a missing file, a syntax error or another top-level kind is a ConfigError.
json::object loadYamlMapping(const QString& path);

} // namespace nelmo::standin
