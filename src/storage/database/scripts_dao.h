#pragma once

// Reads and writes the table "scripts" (the scripts' texts live in files).

#include "models/script.h"
#include "storage/database/batch.h"
#include "storage/database/query.h"

#include <QList>

namespace nelmo {

class Database;

class ScriptsDao {
public:
    explicit ScriptsDao(Database& database)
        : m_database(database) {}

    // Every script, in the table's own order.
    Query<Script> all() const;

    // The table holds exactly the scripts afterwards.
    static void setAllWithBatch(Batch& batch, const QList<Script>& scripts);

private:
    Database& m_database;
};

} // namespace nelmo
