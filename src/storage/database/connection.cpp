#include "storage/database/connection.h"

#include <sqlite3.h>

namespace nelmo {

Connection::Connection(const QString& path)
    // Only the worker thread ever uses the connection, so SQLite's own per-call locking is not needed.
    : m_db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX) {
    // Before any other statement, so that the declared ON DELETE CASCADE takes effect.
    m_db.exec("PRAGMA foreign_keys = ON");
    sqlite3_update_hook(m_db.getHandle(), &Connection::onUpdate, this);
}

Connection::~Connection() {
    sqlite3_update_hook(m_db.getHandle(), nullptr, nullptr);
}

SQLite::Statement& Connection::prepare(const std::string& sql, const SqlParams& params) {
    auto& slot = m_statements[sql];
    if (!slot) {
        slot = std::make_unique<SQLite::Statement>(m_db, sql);
    } else {
        slot->tryReset();
        slot->clearBindings();
    }
    bindParams(*slot, params);
    return *slot;
}

int Connection::execute(const std::string& sql, const SqlParams& params) {
    SQLite::Statement& statement = prepare(sql, params);
    while (statement.executeStep()) {
    }
    statement.tryReset();
    return m_db.getChanges();
}

void Connection::begin() {
    m_db.exec("BEGIN");
}

void Connection::commit() {
    m_db.exec("COMMIT");
}

void Connection::rollback() {
    if (!sqlite3_get_autocommit(m_db.getHandle())) {
        m_db.exec("ROLLBACK");
    }
    m_changed.clear();
}

QSet<QString> Connection::takeChangedTables() {
    return std::exchange(m_changed, {});
}

void Connection::onUpdate(void* self, int, const char*, const char* table, long long) {
    static_cast<Connection*>(self)->m_changed.insert(QString::fromUtf8(table));
}

} // namespace nelmo
