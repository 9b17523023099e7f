/*
 * Keeps the stored JSON object in memory and writes it back whole after a change. The constructor
 * fills m_values through load, and getters read that copy without going to the disk again. Simple
 * setters pass through set, setTextOrRemove or remove, while those that change several keys edit
 * m_values themselves, so that one write covers them. Both ways end in write, which dereferences
 * m_values, so its callers first check that the store is available.
 */
#include "storage/preferences.h"

#include "models/config.h"
#include "storage/app_path.h"
#include "storage/file_ext.h"

#include <QFile>

namespace nelmo {

namespace {

constexpr std::string_view kConfig = "config";
constexpr std::string_view kVersion = "version";
constexpr std::string_view kClashConfig = "clash_config";
constexpr std::string_view kAirportAuthData = "airport_auth_data";
constexpr std::string_view kAirportSignedOut = "airport_signed_out";
constexpr std::string_view kAirportPreservedLocalRules = "airport_preserved_local_rules_v1";
constexpr std::string_view kAirportActiveApiBase = "airport_api_base_active_v1";
// Decimal text: a JSON number passes through a double in some readers and ids go beyond 2^53.
constexpr std::string_view kAirportProfileId = "airport_profile_id_v1";

// The stored object; an absent or empty file, or JSON that is not an object, is an empty store;
// nothing when the file cannot be read or is not valid JSON.
std::optional<json::object> load(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return json::object();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    // The parser would reject blank text and make the store unavailable, so a file of only
    // whitespace is taken as empty before parsing.
    if (content.trimmed().isEmpty()) {
        return json::object();
    }
    try {
        json::value value = parseJson(content);
        // Valid JSON of another kind, such as [1], also starts an empty store, and the next write
        // replaces it.
        return value.is_object() ? std::move(value.get_object()) : json::object();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The configuration is kept as its JSON text.
json::value storedForm(const Config& config) {
    // The result is a string inside the outer object, not a nested object: {"a":1} is kept as
    // "{\"a\":1}". That is why getObject parses a second time.
    return toJsonString(serializeJsonText(toJson(config)));
}

} // namespace

// load reads m_path, not the moved-from parameter, so m_path must stay declared before m_values in
// the class.
Preferences::Preferences(QString path)
    : m_path(std::move(path))
    , m_values(load(m_path)) {}

Preferences& Preferences::instance() {
    static Preferences preferences(AppPath::instance().sharedPreferencesPath());
    return preferences;
}

std::optional<json::object> Preferences::getConfigMap() const {
    return getObject(kConfig);
}

bool Preferences::saveConfig(const Config& config) {
    return set(kConfig, storedForm(config));
}

// False has two causes, an unavailable store or a failed write; migrationIfNeeded tells them apart
// with isInit.
bool Preferences::saveMigratedConfig(const Config& config) {
    if (!m_values) {
        return false;
    }
    (*m_values)[kConfig] = storedForm(config);
    (*m_values)[kVersion] = layoutVersion;
    m_values->erase(kClashConfig);
    return write();
}

int Preferences::getVersion() const {
    if (!m_values) {
        return 0;
    }
    const json::value* version = m_values->if_contains(kVersion);
    if (!version) {
        return 0;
    }
    // The type test comes first because get_int64 is only valid on a value of that kind. With
    // layoutVersion 1, the numbers 0 and 1 pass, while 2, -1, 1.0 and the text "1" throw.
    if (!version->is_int64() || version->get_int64() < 0 || version->get_int64() > layoutVersion) {
        throw DamagedDataError();
    }
    return int(version->get_int64());
}

std::optional<json::object> Preferences::getClashConfigMap() const {
    return getObject(kClashConfig);
}

void Preferences::setAirportAuthData(const std::optional<QString>& token) {
    setTextOrRemove(kAirportAuthData, token);
}

std::optional<QString> Preferences::getAirportAuthData() const {
    return getString(kAirportAuthData);
}

// Edits both keys directly, because going through set and remove would write the file once for
// each and could leave token and mark out of step between the writes.
void Preferences::setAirportAuthState(const std::optional<QString>& token, bool signedOut) {
    if (!m_values) {
        return;
    }
    if (token && !token->isEmpty()) {
        (*m_values)[kAirportAuthData] = toJsonString(*token);
    } else {
        m_values->erase(kAirportAuthData);
    }
    if (signedOut) {
        (*m_values)[kAirportSignedOut] = true;
    } else {
        m_values->erase(kAirportSignedOut);
    }
    write();
}

bool Preferences::isAirportSignedOut() const {
    const json::value* mark = m_values ? m_values->if_contains(kAirportSignedOut) : nullptr;
    return mark && mark->is_bool() && mark->get_bool();
}

void Preferences::setAirportPreservedLocalRulesPayload(const QString& payload) {
    set(kAirportPreservedLocalRules, toJsonString(payload));
}

std::optional<QString> Preferences::takeAirportPreservedLocalRulesPayload() {
    // Read before the removal, which erases the key even when its value is not text and nothing is
    // returned.
    std::optional<QString> payload = getString(kAirportPreservedLocalRules);
    remove(kAirportPreservedLocalRules);
    return payload;
}

void Preferences::clearAirportPreservedLocalRulesPayload() {
    remove(kAirportPreservedLocalRules);
}

void Preferences::setAirportProfileId(std::optional<qint64> id) {
    setTextOrRemove(kAirportProfileId, id ? std::optional(QString::number(*id)) : std::nullopt);
}

std::optional<qint64> Preferences::getAirportProfileId() const {
    bool number = false;
    // An absent id becomes empty text, which fails to parse just as "12a" does, so both give
    // nothing instead of 0.
    const qint64 id = getString(kAirportProfileId).value_or(QString()).toLongLong(&number);
    return number ? std::optional(id) : std::nullopt;
}

void Preferences::setAirportActiveApiBase(const std::optional<QString>& base) {
    setTextOrRemove(kAirportActiveApiBase, base);
}

std::optional<QString> Preferences::getAirportActiveApiBase() const {
    std::optional<QString> base = getString(kAirportActiveApiBase);
    // The setter never stores empty text, but a file may still hold it; callers then see it as
    // absent.
    return base && !base->isEmpty() ? base : std::nullopt;
}

void Preferences::clearPreferences() {
    if (m_values) {
        m_values->clear();
        write();
    }
}

std::optional<QString> Preferences::getString(std::string_view key) const {
    if (!m_values) {
        return std::nullopt;
    }
    const json::value* value = m_values->if_contains(key);
    return value && value->is_string() ? std::optional(toQString(value->get_string())) : std::nullopt;
}

std::optional<json::object> Preferences::getObject(std::string_view key) const {
    const json::value* stored = m_values ? m_values->if_contains(key) : nullptr;
    if (!stored) {
        return std::nullopt;
    }
    try {
        if (stored->is_string()) {
            json::value value = parseJson(std::string_view(stored->get_string()));
            if (value.is_object()) {
                return std::move(value.get_object());
            }
        }
    } catch (const JsonError&) {
    }
    // Reached by a value that is not a string, by text that does not parse and by text holding
    // something other than an object. Only a missing key or an unavailable store gives nothing.
    throw DamagedDataError();
}

bool Preferences::set(std::string_view key, json::value value) {
    if (!m_values) {
        return false;
    }
    (*m_values)[key] = std::move(value);
    return write();
}

void Preferences::setTextOrRemove(std::string_view key, const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        remove(key);
    } else {
        set(key, toJsonString(*text));
    }
}

bool Preferences::remove(std::string_view key) {
    // erase gives the number of keys removed, so a missing key ends here without rewriting the
    // file.
    if (!m_values || !m_values->erase(key)) {
        return false;
    }
    return write();
}

// A failed write leaves the new value in memory, so later reads of this run see it.
bool Preferences::write() {
    try {
        FileExt::safeWriteAsBytes(m_path, serializeJson(*m_values),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace nelmo
