/*
 * Runs database work on one worker thread by queueing calls to a context object that lives there.
 * The connection is opened on first use and kept for later calls. Closing queues the connection's
 * release behind the work already posted, waits for it and then ends the thread; from then on new
 * work is refused.
 */
#include "database/database.h"

#include "database/schema.h"

#include <QMetaObject>

namespace nelmo {

Database::Database(QString path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_context(new QObject) {
    m_thread.setObjectName(QStringLiteral("database"));
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

Database::~Database() {
    if (!m_closed.exchange(true)) {
        QMetaObject::invokeMethod(
            m_context, [this] { m_connection.reset(); }, Qt::QueuedConnection);
    }
    stopWorker();
    // Deleted only after the thread has ended, so no queued call can be running on it.
    delete m_context;
}

QCoro::Task<void> Database::batch(Batch batch) {
    return awaitFuture(
        submitWrite<void>([batch = std::move(batch)](Connection& connection) { batch.run(connection); }));
}

QCoro::Task<void> Database::close() {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> closed = promise->future();
    promise->start();
    // Posted before m_closed is set, because post() refuses work once it is. When the post fails,
    // the promise is finished at once, or the wait would never end.
    if (!post([this, promise] {
            m_connection.reset();
            promise->finish();
        })) {
        promise->finish();
    }
    m_closed = true;
    return finishClosing(closed);
}

QCoro::Task<void> Database::finishClosing(QFuture<void> closed) {
    co_await closed;
    stopWorker();
}

bool Database::post(std::function<void()> work) {
    if (m_closed) {
        return false;
    }
    return QMetaObject::invokeMethod(m_context, std::move(work), Qt::QueuedConnection);
}

void Database::commit(Connection& connection) {
    connection.commit();
    // Reached only when the commit did not throw, so listeners are not told of changes that were
    // not stored.
    if (QSet<QString> tables = connection.takeChangedTables(); !tables.isEmpty()) {
        Q_EMIT tablesChanged(tables);
    }
}

Connection& Database::connection() {
    if (m_openError) {
        std::rethrow_exception(m_openError);
    }
    // A schema version error is kept and thrown again on each later call without reopening. After
    // another failure nothing is kept, so the next call tries anew; m_connection is set only once
    // the schema is ready.
    if (!m_connection) {
        auto connection = std::make_unique<Connection>(m_path);
        try {
            prepareSchema(*connection);
        } catch (const SchemaVersionError&) {
            m_openError = std::current_exception();
            throw;
        }
        m_connection = std::move(connection);
    }
    return *m_connection;
}

void Database::stopWorker() {
    m_thread.quit();
    m_thread.wait();
}

} // namespace nelmo
