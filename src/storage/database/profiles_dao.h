#pragma once

// Reads and writes the table "profiles".

#include "models/profile.h"
#include "storage/database/batch.h"
#include "storage/database/companions.h"
#include "storage/database/query.h"

#include <QCoroTask>
#include <QList>

namespace nelmo {

class Database;

class ProfilesDao {
public:
    explicit ProfilesDao(Database& database)
        : m_database(database) {}

    // Every profile by position (rows without one last), then by id.
    Query<Profile> all() const;

    // One batch of upserts in the given order.
    QCoro::Task<void> putAll(QList<ProfilesCompanion> forms);
    static void putAllWithBatch(Batch& batch, QList<ProfilesCompanion> forms);

    // The table holds exactly the profiles afterwards, each at its index in the list; the links of the
    // profiles removed go with them.
    QCoro::Task<void> setAll(QList<Profile> profiles);
    static void setAllWithBatch(Batch& batch, const QList<Profile>& profiles);

private:
    Database& m_database;
};

} // namespace nelmo
