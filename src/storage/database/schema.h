#pragma once

// Schema version 1 of the database: four tables and one index, created on a new file and checked on
// every other. There is no conversion between schema versions.

#include <stdexcept>

namespace nelmo {

class Connection;

inline constexpr int kSchemaVersion = 1;

// The file holds a schema this program cannot use; nothing in it was changed.
class SchemaVersionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the schema when `user_version` is 0, accepts 1, and throws SchemaVersionError otherwise.
void prepareSchema(Connection& connection);

} // namespace nelmo
