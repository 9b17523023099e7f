#pragma once

// The proxies, groups and providers of the configuration loaded by setupConfig, with the selections
// made in it: what getProxies, changeProxy, the providers and the delay tests answer from.

#include "common/json.h"
#include "common/ordered_collections.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <string>

namespace nelmo::standin {

class LoadedConfig {
public:
    // Before any set-up: DIRECT, REJECT and GLOBAL only.
    LoadedConfig();
    // `homeDir` resolves the relative paths of provider files.
    LoadedConfig(const json::object& config, const QString& homeDir);

    const json::object& raw() const { return m_raw; }
    std::optional<int> mixedPort() const;
    QString mode() const;

    // Selector groups take the given members; unknown groups or members are ignored.
    void applySelections(const OrderedMap<QString, QString>& selections);
    // The empty text on success, else why the selection was refused.
    QString select(const QString& group, const QString& proxy);

    // The getProxies reply as JSON text: {"proxies": {name: object}, "all": [names]}; `extra` synthetic
    // proxies make the reply as large as a test needs. Serialised once per change of the proxies or
    // their selections: a core keeps its report at hand rather than rebuilding it for every poll.
    const std::string& proxiesReplyText(int extra);
    bool knows(const QString& name) const { return m_entries.contains(name); }

    // The names a connection passes through under the given mode, innermost proxy first.
    QList<QString> chains(const QString& mode) const;

    json::array providers() const;
    std::optional<json::object> provider(const QString& name) const;
    QList<QString> proxyProviderNames() const;

private:
    void addEntry(const json::object& entry);
    void addGroup(const json::object& group);
    void addProvider(const QString& name, const json::object& spec, bool proxyProvider);
    QList<QString> resolve(const QString& name) const;
    json::object proxiesReply(int extra) const;

    json::object m_raw;
    QString m_homeDir;
    QDateTime m_loadedAt;
    OrderedMap<QString, json::object> m_entries; // proxies and groups by name
    QList<QString> m_proxyNames;
    QList<QString> m_groupNames;
    QMap<QString, QList<QString>> m_providerMembers;
    QList<json::object> m_providers;
    struct SerialisedReply {
        int extra = 0;
        std::string text;
    };
    std::optional<SerialisedReply> m_serialisedProxiesReply;
};

} // namespace nelmo::standin
