#pragma once

// Keeps a query's result current: runs it when created and again after every commit that changed a
// table it reads. Runs never overlap; changes during a run cause one more run afterwards. Destroying
// the watch stops it, and no callback is called after that.

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

namespace nelmo {

class Database;

class QueryWatch : public QObject {
    Q_OBJECT

public:
    // `start` begins one run and calls the given completion on the main thread when it is over.
    using Start = std::function<void(QueryWatch& watch, std::function<void()> done)>;

    QueryWatch(Database& database, QSet<QString> tables, Start start);

private:
    void onTablesChanged(const QSet<QString>& tables);
    void run();

    QSet<QString> m_tables;
    Start m_start;
    bool m_running = false;
    bool m_stale = false;
};

} // namespace nelmo
