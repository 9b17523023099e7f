#pragma once

// The one SQLite connection. It lives on the database worker and is touched by nothing else; it keeps
// its prepared statements for reuse and records which tables the statements since the last commit
// changed (cascaded deletes included), so that watched queries can run again.

#include "storage/database/sql_value.h"

#include <QSet>
#include <QString>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace nelmo {

class Connection {
public:
    // Opens (creating when missing) the file with foreign-key enforcement on.
    explicit Connection(const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    SQLite::Database& handle() { return m_db; }

    // A prepared statement for the text, reset and with the parameters bound.
    SQLite::Statement& prepare(const std::string& sql, const SqlParams& params = {});
    // Runs a statement that yields no rows; gives the number of rows it changed.
    int execute(const std::string& sql, const SqlParams& params = {});

    template <class T, class Map>
    QList<T> select(const std::string& sql, const SqlParams& params, Map&& map) {
        SQLite::Statement& statement = prepare(sql, params);
        // A finished or failed read must not keep its statement open.
        struct Reset {
            SQLite::Statement& statement;
            ~Reset() { statement.tryReset(); }
        } reset{statement};
        QList<T> out;
        while (statement.executeStep()) {
            out.append(map(statement));
        }
        return out;
    }

    void begin();
    void commit();
    void rollback();

    // The tables changed since the last call.
    QSet<QString> takeChangedTables();

private:
    static void onUpdate(void* self, int operation, const char* database, const char* table, long long rowId);

    SQLite::Database m_db;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
    QSet<QString> m_changed;
};

} // namespace nelmo
