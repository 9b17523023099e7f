/*
 * Binds a list of variant values to a prepared statement, choosing the bind call by the type each
 * value holds.
 */
#include "storage/database/sql_value.h"

namespace nelmo {

void bindParams(SQLite::Statement& statement, const SqlParams& params) {
    // SQLite numbers parameters from 1, so the first list element goes to ?1.
    int index = 1;
    for (const SqlValue& value : params) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::nullptr_t>) {
                    // A bind without a value sets the parameter to NULL.
                    statement.bind(index);
                } else if constexpr (std::is_same_v<V, std::int64_t>) {
                    statement.bind(index, v);
                } else if constexpr (std::is_same_v<V, double>) {
                    statement.bind(index, v);
                } else {
                    // The parameters outlive the statement's run.
                    statement.bindNoCopy(index, v);
                }
            },
            value);
        ++index;
    }
}

} // namespace nelmo
