#pragma once

// The tables: their SQL names, row records and write forms, reading a row, and the generic operations
// on any table (upsert, delete by a condition, replace the whole content in a batch).

#include "common/record.h"
#include "storage/database/batch.h"
#include "storage/database/companions.h"
#include "storage/database/connection.h"
#include "storage/database/database.h"
#include "storage/database/rows.h"
#include "storage/database/stored_form.h"
#include "storage/database/write_form.h"

#include <QCoroTask>
#include <SQLiteCpp/Statement.h>
#include <string>
#include <string_view>

namespace nelmo {

struct ProfilesTable {
    static constexpr std::string_view name = "profiles";
    using Row = RawProfile;
    using Companion = ProfilesCompanion;
};

struct ScriptsTable {
    static constexpr std::string_view name = "scripts";
    using Row = RawScript;
    using Companion = ScriptsCompanion;
};

struct RulesTable {
    static constexpr std::string_view name = "rules";
    using Row = RawRule;
    using Companion = RulesCompanion;
};

struct ProfileRuleLinksTable {
    static constexpr std::string_view name = "profile_rule_mapping";
    using Row = RawProfileRuleLink;
    using Companion = ProfileRuleLinksCompanion;
};

// The row record of the columns starting at `first`, read in column order; a value that breaks its
// column's rules fails the read (RowError).
template <Record Row>
Row readRow(const SQLite::Statement& statement, int first = 0) {
    Row row;
    int index = first;
    forEachField<Row>([&](const auto& f) {
        using T = typename std::decay_t<decltype(f)>::Type;
        row.*(f.member) = fromSql<T>(statement.getColumn(index++));
    });
    return row;
}

// The table's columns, qualified with `alias`, in column order: `"r"."id", "r"."value"`.
template <class Table>
std::string selectColumns(std::string_view alias) {
    std::string out;
    forEachField<typename Table::Companion>([&](const auto& f) {
        out += (out.empty() ? "\"" : ", \"") + std::string(alias) + "\".\"" + std::string(f.jsonKey) + "\"";
    });
    return out;
}

template <class Table>
qint64 put(Connection& connection, const typename Table::Companion& form) {
    return upsert(connection, Table::name, form);
}

// Deletes the rows that meet the condition (an SQL expression over the table's columns).
template <class Table>
int remove(Connection& connection, const std::string& condition, const SqlParams& params = {}) {
    return connection.execute("DELETE FROM \"" + std::string(Table::name) + "\" WHERE " + condition, params);
}

// Adds an upsert of each form, then one delete of the rows that meet the condition.
template <class Table>
void setAll(Batch& batch, const QList<typename Table::Companion>& forms, std::string condition,
            SqlParams params) {
    batch.add([forms, condition = std::move(condition), params = std::move(params)](Connection& connection) {
        for (const auto& form : forms) {
            put<Table>(connection, form);
        }
        remove<Table>(connection, condition, params);
    });
}

// One upsert as a transaction of its own.
template <class Table>
QCoro::Task<qint64> put(Database& database, typename Table::Companion form) {
    return awaitFuture(database.submitWrite<qint64>(
        [form = std::move(form)](Connection& connection) { return put<Table>(connection, form); }));
}

template <class Table>
QCoro::Task<int> remove(Database& database, std::string condition, SqlParams params = {}) {
    return awaitFuture(database.submitWrite<int>(
        [condition = std::move(condition), params = std::move(params)](Connection& connection) {
            return remove<Table>(connection, condition, params);
        }));
}

// The condition "column not among the values", bound as one JSON array so that any number of values
// fits in one parameter.
std::string notAmong(std::string_view column);

} // namespace nelmo
