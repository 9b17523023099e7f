/*
 * Turns any number of commits during a run into a single further run: they only set `m_stale`,
 * which the completion then checks.
 */
#include "storage/database/query_watch.h"

#include "storage/database/database.h"

#include <QPointer>

namespace nelmo {

QueryWatch::QueryWatch(Database& database, QSet<QString> tables, Start start)
    : m_tables(std::move(tables))
    , m_start(std::move(start)) {
    // Connected before the first run, so a commit during that run is noticed.
    connect(&database, &Database::tablesChanged, this, &QueryWatch::onTablesChanged);
    run();
}

void QueryWatch::onTablesChanged(const QSet<QString>& tables) {
    if (!tables.intersects(m_tables)) {
        return;
    }
    if (m_running) {
        m_stale = true;
        return;
    }
    run();
}

void QueryWatch::run() {
    m_running = true;
    // The listener may destroy the watch while it is told of the result.
    m_start(*this, [self = QPointer<QueryWatch>(this)] {
        if (!self) {
            return;
        }
        self->m_running = false;
        // Cleared before the new run starts, so changes during that run count afresh.
        if (std::exchange(self->m_stale, false)) {
            self->run();
        }
    });
}

} // namespace nelmo
