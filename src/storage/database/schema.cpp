/*
 * Brings a database file to the one schema this code works with, or refuses it. The version stored
 * in the file decides: a match returns at once, 0 (what SQLite reports for a new file) leads to
 * creation, and anything else throws before a write. Creation runs the statement list and then
 * sets the version inside one transaction, so the tables and the number that vouches for them
 * appear together.
 */
#include "storage/database/schema.h"

#include "storage/database/connection.h"

#include <array>
#include <string>

namespace nelmo {

namespace {

// The column name "order" is an SQL keyword, so every name is quoted.
constexpr std::array kCreateStatements = {
    R"(CREATE TABLE IF NOT EXISTS "profiles" ("id" INTEGER NOT NULL, "label" TEXT NOT NULL, )"
    R"("current_group_name" TEXT NULL, "url" TEXT NOT NULL, "last_update_date" INTEGER NULL, )"
    R"("overwrite_type" TEXT NOT NULL, "script_id" INTEGER NULL, "auto_update_duration_millis" INTEGER NOT NULL, )"
    R"("subscription_info" TEXT NULL, "auto_update" INTEGER NOT NULL CHECK ("auto_update" IN (0, 1)), )"
    R"("selected_map" TEXT NOT NULL, "unfold_set" TEXT NOT NULL, "order" INTEGER NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE IF NOT EXISTS "scripts" ("id" INTEGER NOT NULL, "label" TEXT NOT NULL, )"
    R"("last_update_time" INTEGER NOT NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE IF NOT EXISTS "rules" ("id" INTEGER NOT NULL, "value" TEXT NOT NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE IF NOT EXISTS "profile_rule_mapping" ("id" TEXT NOT NULL, )"
    R"("profile_id" INTEGER NULL REFERENCES profiles (id) ON DELETE CASCADE, )"
    R"("rule_id" INTEGER NOT NULL REFERENCES rules (id) ON DELETE CASCADE, "scene" TEXT NULL, )"
    R"("order" TEXT NULL, PRIMARY KEY ("id")))",
    R"(CREATE INDEX idx_profile_scene_order ON profile_rule_mapping (profile_id, scene, "order"))",
};

} // namespace

void prepareSchema(Connection& connection) {
    const int version = connection.handle().execAndGet("PRAGMA user_version").getInt();
    if (version == kSchemaVersion) {
        return;
    }
    // With kSchemaVersion at 1, a file marked 2 ends here, still unchanged.
    if (version != 0) {
        throw SchemaVersionError("The database has schema version " + std::to_string(version) +
                                 ", which this version of the program cannot read");
    }
    // One transaction, so that a failure leaves a file that is created afresh at the next start.
    connection.begin();
    try {
        for (const char* statement : kCreateStatements) {
            connection.handle().exec(statement);
        }
        connection.handle().exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        connection.commit();
    } catch (...) {
        connection.rollback();
        throw;
    }
    // Reached only after a successful commit; the early return and both throws bypass it.
    connection.takeChangedTables();
}

} // namespace nelmo
