#pragma once

// The database file and the worker thread that owns its only connection. Statements reach the worker
// as jobs, run one at a time in the order issued (awaited or not), and their results come back as
// futures. The connection opens at the first job; every write runs in a transaction, after whose
// commit `tablesChanged` tells the watched queries on the main thread which tables changed.

#include "storage/database/batch.h"
#include "storage/database/connection.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QThread>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace nelmo {

// The awaitable form of a worker's result. The operations are plain functions that hand their
// arguments to the worker and return this, rather than coroutines: GCC 12 destroys a temporary twice
// when it is created inside a co_await expression, and plain functions create none there.
template <class T>
QCoro::Task<T> awaitFuture(QFuture<T> future) {
    co_return co_await future;
}

inline QCoro::Task<void> awaitFuture(QFuture<void> future) {
    co_await future;
}

class ProfilesDao;
class ScriptsDao;
class RulesDao;
struct Profile;
struct Script;
struct Rule;
struct ProfileRuleLink;

class DatabaseClosedError : public std::runtime_error {
public:
    DatabaseClosedError()
        : std::runtime_error("The database is closed") {}
};

class Database : public QObject {
    Q_OBJECT

public:
    // Nothing touches the file before the first job.
    explicit Database(QString path, QObject* parent = nullptr);
    ~Database() override;

    // The process-wide database at the home directory's "database.sqlite".
    static Database& instance();

    const QString& path() const { return m_path; }

    // A job that only reads; it runs on the worker.
    template <class T>
    QFuture<T> submitRead(std::function<T(Connection&)> job) {
        return submit<T>(std::move(job), false);
    }
    // A job that writes, run as one transaction: an error undoes all of it and reaches the caller.
    template <class T>
    QFuture<T> submitWrite(std::function<T(Connection&)> job) {
        return submit<T>(std::move(job), true);
    }

    template <class T>
    QCoro::Task<T> read(std::function<T(Connection&)> job) {
        return awaitFuture(submitRead<T>(std::move(job)));
    }
    template <class T>
    QCoro::Task<T> transaction(std::function<T(Connection&)> job) {
        return awaitFuture(submitWrite<T>(std::move(job)));
    }
    QCoro::Task<void> batch(Batch batch);

    ProfilesDao& profilesDao() { return *m_profilesDao; }
    ScriptsDao& scriptsDao() { return *m_scriptsDao; }
    RulesDao& rulesDao() { return *m_rulesDao; }

    // Writes migrated data in one batch; four empty lists write nothing. Afterwards scripts, rules and
    // links are exactly the lists given; the profiles too with `isOverride`, otherwise the profiles
    // given are put (each at its own position) beside the others.
    QCoro::Task<void> restore(const QList<Profile>& profiles, const QList<Script>& scripts,
                              const QList<Rule>& rules, const QList<ProfileRuleLink>& links,
                              bool isOverride = false);

    // Finishes the jobs already issued, closes the connection and ends the worker. Every later job
    // fails with DatabaseClosedError; the database is not opened again in this process.
    QCoro::Task<void> close();

Q_SIGNALS:
    // Emitted from the worker after a commit; delivered queued on the main thread.
    void tablesChanged(const QSet<QString>& tables);

private:
    template <class T>
    QFuture<T> submit(std::function<T(Connection&)> job, bool write);
    template <class T>
    void runJob(QPromise<T>& promise, const std::function<T(Connection&)>& job, bool write);
    bool post(std::function<void()> work);
    void commit(Connection& connection);
    // Worker only: the open connection, opening it at first use.
    Connection& connection();
    QCoro::Task<void> finishClosing(QFuture<void> closed);
    void stopWorker();

    QString m_path;
    QThread m_thread;
    QObject* m_context;
    std::unique_ptr<Connection> m_connection;
    // A schema this program cannot use is refused once and for the rest of the process.
    std::exception_ptr m_openError;
    std::atomic<bool> m_closed = false;
    std::unique_ptr<ProfilesDao> m_profilesDao;
    std::unique_ptr<ScriptsDao> m_scriptsDao;
    std::unique_ptr<RulesDao> m_rulesDao;
};

template <class T>
QFuture<T> Database::submit(std::function<T(Connection&)> job, bool write) {
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    const bool posted =
        post([this, promise, job = std::move(job), write] { runJob<T>(*promise, job, write); });
    if (!posted) {
        promise->setException(std::make_exception_ptr(DatabaseClosedError()));
        promise->finish();
    }
    return future;
}

template <class T>
void Database::runJob(QPromise<T>& promise, const std::function<T(Connection&)>& job, bool write) {
    try {
        Connection& connection = this->connection();
        if (write) {
            connection.begin();
        }
        try {
            if constexpr (std::is_void_v<T>) {
                job(connection);
                if (write) {
                    commit(connection);
                }
            } else {
                T result = job(connection);
                if (write) {
                    commit(connection);
                }
                promise.addResult(std::move(result));
            }
        } catch (...) {
            if (write) {
                connection.rollback();
            }
            throw;
        }
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

} // namespace nelmo
