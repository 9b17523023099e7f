#pragma once

// A SELECT with its parameters, the tables it reads and the mapping of each result row to a record
// (done on the worker). It runs once (`get`) or watched (`watch`): the current list first, then a new
// list after every committed write that changed one of its tables.

#include "storage/database/database.h"
#include "storage/database/query_watch.h"
#include "storage/database/sql_value.h"

#include <QCoroTask>
#include <QFutureWatcher>
#include <QList>
#include <QSet>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace nelmo {

template <class T>
class Query {
public:
    using Map = std::function<T(const SQLite::Statement&)>;

    Query(Database& database, std::string sql, SqlParams params, QSet<QString> tables, Map map)
        : m_database(&database)
        , m_sql(std::move(sql))
        , m_params(std::move(params))
        , m_tables(std::move(tables))
        , m_map(std::move(map)) {}

    QFuture<QList<T>> submit() const {
        return m_database->submitRead<QList<T>>(
            [sql = m_sql, params = m_params, map = m_map](Connection& connection) {
                return connection.select<T>(sql, params, map);
            });
    }

    QCoro::Task<QList<T>> get() const { return awaitFuture(submit()); }

    // A failed run passes its error to `onError` and the watch goes on.
    std::unique_ptr<QueryWatch> watch(std::function<void(const QList<T>&)> onData,
                                      std::function<void(std::exception_ptr)> onError = {}) const {
        Query query = *this;
        return std::make_unique<QueryWatch>(
            *m_database, m_tables,
            [query, onData = std::move(onData), onError = std::move(onError)](QueryWatch& owner,
                                                                              std::function<void()> done) {
                auto* watcher = new QFutureWatcher<QList<T>>(&owner);
                QObject::connect(watcher, &QFutureWatcherBase::finished, &owner, [=] {
                    watcher->deleteLater();
                    try {
                        const QList<T> list = watcher->future().result();
                        onData(list);
                    } catch (...) {
                        if (onError) {
                            onError(std::current_exception());
                        }
                    }
                    done();
                });
                watcher->setFuture(query.submit());
            });
    }

    const std::string& sql() const { return m_sql; }
    const QSet<QString>& tables() const { return m_tables; }

private:
    Database* m_database;
    std::string m_sql;
    SqlParams m_params;
    QSet<QString> m_tables;
    Map m_map;
};

} // namespace nelmo
