/*
 * Builds the statements for profiles and hands them to the database, which runs them on its
 * worker. Each write has a form that only adds a step to a given batch and an awaitable form that
 * runs that step in a batch of its own, which lets `Database::restore` combine profiles with other
 * tables.
 */
#include "storage/database/profiles_dao.h"

#include "storage/database/conversions.h"
#include "storage/database/tables.h"

namespace nelmo {

Query<Profile> ProfilesDao::all() const {
    return {m_database,
            "SELECT " + selectColumns<ProfilesTable>("p") +
                R"( FROM "profiles" AS "p" ORDER BY "p"."order" ASC NULLS LAST, "p"."id" ASC)",
            {},
            {QStringLiteral("profiles")},
            [](const SQLite::Statement& row) { return toProfile(readRow<RawProfile>(row)); }};
}

QCoro::Task<void> ProfilesDao::putAll(QList<ProfilesCompanion> forms) {
    Batch batch;
    putAllWithBatch(batch, std::move(forms));
    return m_database.batch(std::move(batch));
}

void ProfilesDao::putAllWithBatch(Batch& batch, QList<ProfilesCompanion> forms) {
    // The step owns the forms, as it runs later on the worker.
    batch.add([forms = std::move(forms)](Connection& connection) {
        for (const ProfilesCompanion& form : forms) {
            put<ProfilesTable>(connection, form);
        }
    });
}

QCoro::Task<void> ProfilesDao::setAll(QList<Profile> profiles) {
    Batch batch;
    setAllWithBatch(batch, profiles);
    return m_database.batch(std::move(batch));
}

void ProfilesDao::setAllWithBatch(Batch& batch, const QList<Profile>& profiles) {
    QList<ProfilesCompanion> forms;
    json::array ids;
    for (int index = 0; index < profiles.size(); ++index) {
        // The list index overrides the stored position: a profile at 7 that comes second in the
        // list is written with 1.
        forms.append(toCompanion(profiles[index], index));
        ids.push_back(profiles[index].id);
    }
    // All ids travel as one JSON array such as [3,8] in a single bound value, so the SQL text does
    // not depend on their number.
    nelmo::setAll<ProfilesTable>(batch, forms, notAmong("id"), {serializeJson(ids).toStdString()});
}

} // namespace nelmo
