/*
 * Runs jobs for the main thread on a worker and manages the life of the connection there. `post`
 * queues work on an object that lives on the worker, and `connection` opens the file and prepares
 * the schema when the first job asks for it. After a write, `commit` ends the transaction and
 * announces the tables it touched. Closing drops the connection on the worker first and stops the
 * thread afterwards.
 */
#include "storage/database/database.h"

#include "storage/app_path.h"
#include "storage/database/conversions.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "storage/database/schema.h"
#include "storage/database/scripts_dao.h"

#include <QMetaObject>

namespace nelmo {

Database::Database(QString path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_context(new QObject)
    , m_profilesDao(std::make_unique<ProfilesDao>(*this))
    , m_scriptsDao(std::make_unique<ScriptsDao>(*this))
    , m_rulesDao(std::make_unique<RulesDao>(*this)) {
    m_thread.setObjectName(QStringLiteral("database"));
    // Queued calls run on the thread their target object lives on; this move is what sends every
    // posted job to the worker.
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

Database::~Database() {
    if (!m_closed.exchange(true)) {
        QMetaObject::invokeMethod(
            m_context, [this] { m_connection.reset(); }, Qt::QueuedConnection);
    }
    stopWorker();
    // The context lives on the worker, so it is deleted only once that thread has ended.
    delete m_context;
}

Database& Database::instance() {
    static Database database(AppPath::instance().databasePath());
    return database;
}

QCoro::Task<void> Database::restore(const QList<Profile>& profiles, const QList<Script>& scripts,
                                    const QList<Rule>& rules, const QList<ProfileRuleLink>& links,
                                    bool isOverride) {
    Batch steps;
    // Without this check, four empty lists would go on to the steps below and clear the scripts,
    // rules and links.
    if (profiles.isEmpty() && scripts.isEmpty() && rules.isEmpty() && links.isEmpty()) {
        return batch(std::move(steps));
    }
    if (isOverride) {
        ProfilesDao::setAllWithBatch(steps, profiles);
    } else {
        QList<ProfilesCompanion> forms;
        for (const Profile& profile : profiles) {
            forms.append(toCompanion(profile));
        }
        ProfilesDao::putAllWithBatch(steps, forms);
    }
    ScriptsDao::setAllWithBatch(steps, scripts);
    RulesDao::restoreWithBatch(steps, rules, links);
    return batch(std::move(steps));
}

QCoro::Task<void> Database::batch(Batch batch) {
    return awaitFuture(
        submitWrite<void>([batch = std::move(batch)](Connection& connection) { batch.run(connection); }));
}

QCoro::Task<void> Database::close() {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> closed = promise->future();
    promise->start();
    // Posted before `m_closed` is set, because `post` refuses work from then on. Jobs queued
    // earlier run ahead of it and still find the connection.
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
    // Stopping the thread before the future is done could leave the queued closing job unrun.
    stopWorker();
}

bool Database::post(std::function<void()> work) {
    if (m_closed) {
        // `submit` turns this false into a DatabaseClosedError for its caller.
        return false;
    }
    return QMetaObject::invokeMethod(m_context, std::move(work), Qt::QueuedConnection);
}

void Database::commit(Connection& connection) {
    connection.commit();
    // Taken only after COMMIT has succeeded. If it throws, the rollback clears the set, so
    // listeners hear of lasting changes only.
    if (QSet<QString> tables = connection.takeChangedTables(); !tables.isEmpty()) {
        Q_EMIT tablesChanged(tables);
    }
}

Connection& Database::connection() {
    if (m_openError) {
        std::rethrow_exception(m_openError);
    }
    if (!m_connection) {
        auto connection = std::make_unique<Connection>(m_path);
        try {
            // The connection stays local until the schema is ready. Any error destroys it, and
            // except for a version error the next job tries to open the file again.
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
