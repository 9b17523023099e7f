#include "storage/migration.h"

#include "common/background_task.h"
#include "common/snowflake.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/file_ext.h"
#include "storage/preferences.h"

#include <QHash>

namespace nelmo {

namespace {

// One table for the old text ids of scripts, rules and profiles alike.
class IdTable {
public:
    explicit IdTable(Snowflake& snowflake)
        : m_snowflake(snowflake) {}

    // The new id of an old id, made on first sight.
    qint64 newId(const QString& old) {
        const auto found = m_ids.constFind(old);
        return found != m_ids.cend() ? *found : *m_ids.insert(old, m_snowflake.id());
    }
    // The new id of an old id met before; none for anything else.
    std::optional<qint64> knownId(const json::value* old) const {
        if (!old || !old->is_string()) {
            return std::nullopt;
        }
        const auto found = m_ids.constFind(toQString(old->get_string()));
        return found == m_ids.cend() ? std::nullopt : std::optional<qint64>(*found);
    }

private:
    Snowflake& m_snowflake;
    QHash<QString, qint64> m_ids;
};

json::value optionalId(std::optional<qint64> id) {
    return id ? json::value(*id) : json::value(nullptr);
}

bool holds(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    return value && !value->is_null();
}

json::value valueOr(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    return value ? *value : json::value(nullptr);
}

json::object* objectAt(json::object& object, std::string_view key) {
    json::value* value = object.if_contains(key);
    return value ? value->if_object() : nullptr;
}

// The list under the key; none when absent or null, a failure when it is something else.
json::array* listAt(json::object& object, std::string_view key) {
    json::value* value = object.if_contains(key);
    if (!value || value->is_null()) {
        return nullptr;
    }
    if (!value->is_array()) {
        throw JsonError("migration: \"" + std::string(key) + "\" is not a list");
    }
    return &value->get_array();
}

// The old text id of a record; a failure when it is something else.
QString oldIdOf(const json::object& item, std::string_view what) {
    const json::value* value = item.if_contains("id");
    if (!value || !value->is_string()) {
        throw JsonError("migration: " + std::string(what) + " without a text id");
    }
    return toQString(value->get_string());
}

// An old id names a file only when it stays inside its folder.
bool isPlainName(const QString& id) {
    return !id.isEmpty() && !id.contains(u'/') && !id.contains(QStringLiteral("..")) &&
           !id.contains(QChar(0));
}

// Replaces the rule's old id and reads it.
Rule convertRule(json::value& item, IdTable& ids) {
    json::object* rule = item.if_object();
    if (!rule) {
        throw JsonError("migration: a rule that is not an object");
    }
    (*rule)["id"] = ids.newId(oldIdOf(*rule, "a rule"));
    return fromJson<Rule>(item);
}

void convertSettings(json::object& a) {
    if (json::object* accessControl = objectAt(a, "accessControl")) {
        (*accessControl)["enable"] = valueOr(a, "isAccessControl");
        if (holds(a, "vpnProps")) {
            a["vpnProps"].as_object()["accessControl"] = *accessControl;
        }
    }
    if (holds(a, "vpnProps")) {
        json::object& vpn = a["vpnProps"].as_object();
        vpn["accessControlProps"] = valueOr(vpn, "accessControl");
    }
    a["davProps"] = valueOr(a, "dav");
    json::object appSetting;
    if (const json::object* old = objectAt(a, "appSetting")) {
        appSetting = *old;
    }
    appSetting["restoreStrategy"] = valueOr(appSetting, "recoveryStrategy");
    a["appSettingProps"] = std::move(appSetting);
    a["proxiesStyleProps"] = valueOr(a, "proxiesStyle");
}

void convertScripts(json::object& a, const AppPath& paths, IdTable& ids, MigrationData& data) {
    json::array* scripts = listAt(a, "scripts");
    if ((!scripts || scripts->empty())) {
        if (json::object* scriptProps = objectAt(a, "scriptProps")) {
            scripts = listAt(*scriptProps, "scripts");
        }
    }
    if (!scripts) {
        return;
    }
    for (const json::value& value : *scripts) {
        const json::object* item = value.if_object();
        if (!item || !holds(*item, "id") || !holds(*item, "content") || !holds(*item, "label")) {
            continue;
        }
        const json::value &id = item->at("id"), &content = item->at("content"), &label = item->at("label");
        if (!id.is_string() || !content.is_string() || !label.is_string()) {
            throw JsonError("migration: a script whose id, label or content is not text");
        }
        const qint64 newId = ids.newId(toQString(id.get_string()));
        FileExt::safeWriteAsString(paths.getScriptPath(QString::number(newId)),
                                   toQString(content.get_string()));
        data.scripts.append(
            Script{.id = newId, .label = toQString(label.get_string()), .lastUpdateTime = DateTime::now()});
    }
}

void convertProfile(json::object& item, const AppPath& oldPaths, const AppPath& newPaths, IdTable& ids,
                    MigrationData& data) {
    const QString oldId = oldIdOf(item, "a profile");
    const qint64 newId = ids.newId(oldId);
    item["id"] = newId;
    if (json::object* overwrite = objectAt(item, "overwrite")) {
        if (json::object* standard = objectAt(*overwrite, "standardOverwrite")) {
            if (json::array* added = listAt(*standard, "addedRules")) {
                for (json::value& rule : *added) {
                    data.rules.append(convertRule(rule, ids));
                    data.links.append(
                        {.profileId = newId, .ruleId = data.rules.last().id, .scene = RuleScene::added});
                }
            }
            if (json::array* disabled = listAt(*standard, "disabledRuleIds")) {
                for (const json::value& old : *disabled) {
                    if (const auto known = ids.knownId(&old)) {
                        data.links.append(
                            {.profileId = newId, .ruleId = *known, .scene = RuleScene::disabled});
                    }
                }
            }
        }
        if (json::object* script = objectAt(*overwrite, "scriptOverwrite")) {
            item["scriptId"] = optionalId(ids.knownId(script->if_contains("scriptId")));
        }
        item["overwriteType"] = valueOr(*overwrite, "type");
    }
    // The old id came from stored data: a name that leaves the profiles folder is not followed.
    if (isPlainName(oldId)) {
        FileExt::safeCopy(oldPaths.getProfilePath(oldId), newPaths.getProfilePath(QString::number(newId)));
    }
    data.profiles.append(fromJson<Profile>(json::value(item)));
}

} // namespace

MigrationData oldToNowTask(json::object a, const QString& oldHomeDir, const QString& newHomeDir,
                           Snowflake& snowflake) {
    const AppPath oldPaths(AppDirs{.home = oldHomeDir});
    const AppPath newPaths(AppDirs{.home = newHomeDir});
    IdTable ids(snowflake);
    MigrationData data;
    convertSettings(a);
    // Scripts first, then the global rules, then the profiles: each step finds the ids that the
    // earlier ones made (a profile's script, a disabled rule of the global list or an earlier profile).
    convertScripts(a, newPaths, ids, data);
    if (json::array* rules = listAt(a, "rules")) {
        for (json::value& rule : *rules) {
            data.rules.append(convertRule(rule, ids));
            data.links.append(ProfileRuleLink{.ruleId = data.rules.last().id});
        }
    }
    if (json::array* profiles = listAt(a, "profiles")) {
        for (json::value& value : *profiles) {
            json::object* item = value.if_object();
            if (item && holds(*item, "id")) {
                convertProfile(*item, oldPaths, newPaths, ids, data);
            }
        }
    }
    a["currentProfileId"] = optionalId(ids.knownId(a.if_contains("currentProfileId")));
    data.configMap = std::move(a);
    return data;
}

Migration::Migration(Preferences& preferences, QString homeDir)
    : m_preferences(preferences)
    , m_homeDir(std::move(homeDir)) {}

Migration& Migration::instance() {
    static Migration migration(Preferences::instance(), AppPath::instance().homeDirPath());
    return migration;
}

QCoro::Task<Config> Migration::migrationIfNeeded(std::optional<json::object> configMap, Store store) {
    int version = m_preferences.getVersion();
    if (version == Preferences::layoutVersion) {
        try {
            co_return Config::realFromJson(configMap ? json::value(*configMap) : json::value(nullptr));
        } catch (const std::exception&) {
            // A configuration of the older layout whose version was written too early.
            if (!configMap || !configMap->contains("proxiesStyle")) {
                throw DamagedDataError();
            }
        }
        version = 0;
    }
    MigrationData data{.configMap = configMap};
    if (version == 0 && configMap) {
        json::object config = *configMap;
        if (std::optional<json::object> clashConfig = m_preferences.getClashConfigMap()) {
            config["patchClashConfig"] = std::move(*clashConfig);
        }
        auto converting = oldToNow(std::move(config));
        data = co_await converting;
    }
    auto storing = store(data);
    const Config config = co_await storing;
    if (!m_preferences.saveMigratedConfig(config)) {
        if (!m_preferences.isInit()) {
            throw DamagedDataError();
        }
        throw FileError(QStringLiteral("The configuration could not be saved to %1")
                            .arg(m_preferences.path())
                            .toStdString());
    }
    co_return Config(config);
}

QCoro::Task<MigrationData> Migration::oldToNow(json::object configMap) {
    auto converting = runInBackground([configMap = std::move(configMap), home = m_homeDir]() {
        return oldToNowTask(configMap, home, home, Snowflake::instance());
    });
    co_return co_await converting;
}

QCoro::Task<Config> storeMigrationData(Database& database, MigrationData data) {
    const Config config =
        Config::realFromJson(data.configMap ? json::value(*data.configMap) : json::value(nullptr));
    // Rows of a conversion replace what an earlier, interrupted run of it stored (under other ids); an
    // unconverted store brings no rows and leaves the database alone.
    auto restoring = database.restore(data.profiles, data.scripts, data.rules, data.links, true);
    co_await restoring;
    co_return Config(config);
}

QCoro::Task<Config> loadStartConfig(Migration& migration, Database& database, Preferences& preferences) {
    Migration::Store store = [&database](const MigrationData& data) {
        return storeMigrationData(database, data);
    };
    if (!preferences.isInit()) {
        // A file that cannot be read is never used, not even written over: the start sequence offers to
        // delete it and quits.
        co_return Config{};
    }
    auto migrating = migration.migrationIfNeeded(preferences.getConfigMap(), store);
    Config config = co_await migrating;
    config.patchClashConfig.tun.enable = false;
    co_return Config(config);
}

} // namespace nelmo
