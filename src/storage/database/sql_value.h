#pragma once

// A value bound to or read from an SQL statement, independent of any statement so that it can cross
// from the main thread to the database worker.

#include <QList>
#include <SQLiteCpp/Statement.h>
#include <cstdint>
#include <string>
#include <variant>

namespace nelmo {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqlParams = QList<SqlValue>;

// Binds the parameters to ?1, ?2, ... of a prepared statement.
void bindParams(SQLite::Statement& statement, const SqlParams& params);

} // namespace nelmo
