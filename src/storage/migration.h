#pragma once

// The one-time conversion of stored data of an older layout, run at every start before anything reads
// the configuration. Layout 1 (the present one) keeps the configuration as the JSON of Config and the
// profiles, scripts and rules as database rows with Snowflake ids. Layout 0 kept everything inside the
// configuration JSON under text ids, older key names and a separate "clash_config" preference; it is
// converted into the present keys, rows and files; the caller's store function writes the rows, and one
// write of the preferences then saves the configuration of the present layout.

#include "common/json.h"
#include "models/config.h"
#include "models/migration_data.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

class Database;
class Preferences;
class Snowflake;

class Migration {
public:
    // Stores the bundle's rows and gives the Config made of its configuration.
    using Store = std::function<QCoro::Task<Config>(const MigrationData& data)>;

    // `preferences` must outlive this object; old and new files live under `homeDir`.
    Migration(Preferences& preferences, QString homeDir);

    // Over the process-wide preferences and home directory.
    static Migration& instance();

    // The Config to start with. A layout-1 store is only read (DamagedDataError when it cannot be);
    // anything else is converted when needed and handed to `store`; then one write of the preferences
    // saves the Config, makes the layout 1 and drops the legacy "clash_config" preference. Until that
    // write the preferences keep the older layout, so a failure or a kill at any point before it has
    // the next start convert again from the same data (its rows replacing those of the earlier run).
    QCoro::Task<Config> migrationIfNeeded(std::optional<json::object> configMap, Store store);

private:
    // Converts a layout-0 configuration on a worker thread.
    QCoro::Task<MigrationData> oldToNow(json::object configMap);

    Preferences& m_preferences;
    QString m_homeDir;
};

// The conversion of a layout-0 configuration object (changed in place and handed back in the bundle):
// script texts are written under `newHomeDir`/scripts, profile files copied from `oldHomeDir`/profiles
// to `newHomeDir`/profiles under their new ids, every old text id replaced by a new id of `snowflake`.
// Throws on a malformed old record or a file that cannot be written.
MigrationData oldToNowTask(json::object config, const QString& oldHomeDir, const QString& newHomeDir,
                           Snowflake& snowflake);

// The store function of the start-up: the Config is made of the bundle's configuration first (a
// rejected one writes nothing), then the rows go into the database, replacing what an interrupted
// earlier conversion left there.
QCoro::Task<Config> storeMigrationData(Database& database, MigrationData data);

// The start-up's data path: the stored configuration through the migration and the standard store,
// with the TUN switch off (TUN is only turned on by the user in a running session). A preferences file
// that could not be read gives the defaults and is left alone.
QCoro::Task<Config> loadStartConfig(Migration& migration, Database& database, Preferences& preferences);

} // namespace nelmo
