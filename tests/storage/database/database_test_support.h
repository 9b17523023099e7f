#pragma once

// Small helpers for the database tests: raw reads of stored values and records to store.

#include "models/profile.h"
#include "storage/database/database.h"
#include "support/wait.h"

#include <QStringList>
#include <chrono>

namespace nelmo::test {

// The first column of every row of a statement, as text ("" for NULL).
inline QStringList column(Database& database, const std::string& sql) {
    return await(database.read<QStringList>([sql](Connection& connection) {
        return connection.select<QString>(sql, {}, [](const SQLite::Statement& s) {
            return QString::fromStdString(s.getColumn(0).getString());
        });
    }));
}

inline void execute(Database& database, const std::string& sql) {
    await(database.transaction<void>([sql](Connection& connection) { connection.execute(sql); }));
}

inline Profile profile(qint64 id, std::optional<int> order = std::nullopt) {
    Profile p;
    p.id = id;
    p.label = QStringLiteral("profile %1").arg(id);
    p.autoUpdateDuration = std::chrono::hours(24);
    p.order = order;
    return p;
}

} // namespace nelmo::test
