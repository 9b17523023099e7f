#pragma once

// The preferences store: one JSON object in one file of the home directory, read whole when the store
// is first used and rewritten whole, atomically and owner-only (it holds the panel session token), on
// every change. A file that is not valid JSON leaves the store unavailable for the whole run: reads
// then give nothing (0 for the version) and writes do nothing. Only the main thread uses the store; its
// operations finish before they return, so they run in the order they are called.

#include "common/json.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace nelmo {

struct Config;

// Stored data that this program cannot use; the start-up offers a reset.
class DamagedDataError : public std::runtime_error {
public:
    DamagedDataError()
        : std::runtime_error("Local data is damaged. A reset is required to fix this issue.") {}
};

class Preferences {
public:
    // The version of the stored data layout that this program writes.
    static constexpr int layoutVersion = 1;

    // Opens the store at the path (a missing file is an empty store).
    explicit Preferences(QString path);

    // The process-wide store at AppPath::sharedPreferencesPath.
    static Preferences& instance();

    const QString& path() const { return m_path; }
    // False when the file could not be read as JSON.
    bool isInit() const { return m_values.has_value(); }

    // The stored configuration object; nothing when absent or when the store is unavailable. An entry
    // that is not the JSON text of an object throws DamagedDataError: it is reported, not replaced by
    // the defaults.
    std::optional<json::object> getConfigMap() const;
    // True when the file was written.
    bool saveConfig(const Config& config);

    // Ends the conversion of an older layout in one write of the file: the configuration, the present
    // layout version, and no more legacy Clash patch (it is inside the configuration now). Interrupted,
    // the file is wholly of the older layout, converted again at the next start, or wholly converted.
    // True when the file was written.
    bool saveMigratedConfig(const Config& config);

    // The stored layout version, 0 when absent. A version newer than `layoutVersion`, or one that is
    // not an integer, throws DamagedDataError: such data must not be read as if it were older.
    int getVersion() const;

    // The Clash patch of older layouts, kept apart from the configuration; read as the configuration is.
    std::optional<json::object> getClashConfigMap() const;

    // The panel session token; an absent or empty token removes it.
    void setAirportAuthData(const std::optional<QString>& token);
    std::optional<QString> getAirportAuthData() const;
    // The token kept here (absent or empty: none) and the sign-out mark, which says the session ended
    // even though a keyring may still hold a copy; both in one write.
    void setAirportAuthState(const std::optional<QString>& token, bool signedOut);
    bool isAirportSignedOut() const;

    // The local rules kept across a panel re-login, opaque here.
    void setAirportPreservedLocalRulesPayload(const QString& payload);
    // Reads the payload and removes it.
    std::optional<QString> takeAirportPreservedLocalRulesPayload();
    void clearAirportPreservedLocalRulesPayload();

    // The id of the profile the account's subscription was made into, which a sync may update or replace;
    // the user's own profiles have none. Absent removes it.
    void setAirportProfileId(std::optional<qint64> id);
    std::optional<qint64> getAirportProfileId() const;

    // The panel API base last found reachable; an absent or empty one removes it.
    void setAirportActiveApiBase(const std::optional<QString>& base);
    std::optional<QString> getAirportActiveApiBase() const;

    // Removes every key and rewrites the file.
    void clearPreferences();

private:
    std::optional<QString> getString(std::string_view key) const;
    // The object stored as JSON text under the key; nothing when absent, DamagedDataError when damaged.
    std::optional<json::object> getObject(std::string_view key) const;
    bool set(std::string_view key, json::value value);
    // Stores a non-empty text; an absent or empty one removes the key.
    void setTextOrRemove(std::string_view key, const std::optional<QString>& text);
    bool remove(std::string_view key);
    bool write();

    QString m_path;
    // Absent when the store is unavailable.
    std::optional<json::object> m_values;
};

} // namespace nelmo
