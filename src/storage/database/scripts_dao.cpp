/*
 * Reads the scripts table as a query and replaces its content as a batch step, converting between
 * scripts and their row forms on the way.
 */
#include "storage/database/scripts_dao.h"

#include "storage/database/conversions.h"
#include "storage/database/tables.h"

namespace nelmo {

Query<Script> ScriptsDao::all() const {
    return {m_database,
            "SELECT " + selectColumns<ScriptsTable>("s") + R"( FROM "scripts" AS "s")",
            {},
            {QStringLiteral("scripts")},
            [](const SQLite::Statement& row) { return toScript(readRow<RawScript>(row)); }};
}

void ScriptsDao::setAllWithBatch(Batch& batch, const QList<Script>& scripts) {
    QList<ScriptsCompanion> forms;
    json::array ids;
    for (const Script& script : scripts) {
        forms.append(toCompanion(script));
        ids.push_back(script.id);
    }
    // Ids 3 and 7 bind as [3,7], so rows with other ids go; an empty list binds [] and empties the
    // table.
    setAll<ScriptsTable>(batch, forms, notAmong("id"), {serializeJson(ids).toStdString()});
}

} // namespace nelmo
