/*
 * Turns a parsed configuration into the proxy, group and provider objects that a core reports, and
 * answers queries from them. The constructor fills one map of entries by name in a fixed order:
 * built-ins, proxies, providers, groups, then GLOBAL. Groups draw their members from the proxies
 * and providers read before them. A selection changes only the "now" value of an entry, and a
 * routing chain is found by following those values. The serialised reply is cached until a
 * selection succeeds or a different amount of padding is requested.
 */
#include "loaded_config.h"

#include "yaml_json.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace nelmo::standin {

namespace {

const QString kGlobal = QStringLiteral("GLOBAL");

// A missing key and a value of another type both give an empty text, so callers test only isEmpty.
QString text(const json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? toQString(value->get_string()) : QString();
}

// Elements that are not strings are dropped, so the list can be shorter than the array.
QList<QString> texts(const json::object& object, std::string_view key) {
    QList<QString> out;
    if (const auto* value = object.if_contains(key); value && value->is_array()) {
        for (const auto& element : value->get_array()) {
            if (element.is_string()) {
                out.append(toQString(element.get_string()));
            }
        }
    }
    return out;
}

json::array toArray(const QList<QString>& names) {
    json::array out;
    out.reserve(std::size_t(names.size()));
    for (const auto& name : names) {
        out.emplace_back(toJsonString(name));
    }
    return out;
}

// The core reports types in its own spelling.
QString proxyType(const QString& yamlType) {
    static const QMap<QString, QString> known{
        {QStringLiteral("ss"), QStringLiteral("Shadowsocks")},
        {QStringLiteral("ssr"), QStringLiteral("ShadowsocksR")},
        {QStringLiteral("vmess"), QStringLiteral("Vmess")},
        {QStringLiteral("vless"), QStringLiteral("Vless")},
        {QStringLiteral("trojan"), QStringLiteral("Trojan")},
        {QStringLiteral("socks5"), QStringLiteral("Socks5")},
        {QStringLiteral("http"), QStringLiteral("Http")},
        {QStringLiteral("snell"), QStringLiteral("Snell")},
        {QStringLiteral("tuic"), QStringLiteral("Tuic")},
        {QStringLiteral("hysteria"), QStringLiteral("Hysteria")},
        {QStringLiteral("hysteria2"), QStringLiteral("Hysteria2")},
        {QStringLiteral("wireguard"), QStringLiteral("WireGuard")},
        {QStringLiteral("direct"), QStringLiteral("Direct")},
        {QStringLiteral("reject"), QStringLiteral("Reject")},
    };
    const QString lower = yamlType.toLower();
    if (const auto found = known.constFind(lower); found != known.cend()) {
        return *found;
    }
    // A type outside the table keeps its name with only the first letter raised: "AnyTLS" was
    // lower-cased for the lookup and comes out as "Anytls".
    return lower.isEmpty() ? QStringLiteral("Unknown") : lower.left(1).toUpper() + lower.mid(1);
}

QString groupType(const QString& yamlType) {
    static const QMap<QString, QString> known{{QStringLiteral("select"), QStringLiteral("Selector")},
                                              {QStringLiteral("url-test"), QStringLiteral("URLTest")},
                                              {QStringLiteral("fallback"), QStringLiteral("Fallback")},
                                              {QStringLiteral("load-balance"), QStringLiteral("LoadBalance")},
                                              {QStringLiteral("relay"), QStringLiteral("Relay")}};
    // An unknown or missing type becomes Selector, which also lets select change the group.
    return known.value(yamlType.toLower(), QStringLiteral("Selector"));
}

// The fields shared by proxies and groups; "udp" starts as true and a caller may overwrite it.
json::object entry(const QString& name, const QString& type) {
    json::object out;
    out["name"] = toJsonString(name);
    out["type"] = toJsonString(type);
    out["udp"] = true;
    out["history"] = json::array();
    return out;
}

QString isoUtc(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

// Even an empty configuration has DIRECT, REJECT and GLOBAL.
LoadedConfig::LoadedConfig()
    : LoadedConfig(json::object(), QString()) {}

LoadedConfig::LoadedConfig(const json::object& config, const QString& homeDir)
    : m_raw(config)
    , m_homeDir(homeDir)
    , m_loadedAt(QDateTime::currentDateTimeUtc()) {
    addEntry(entry(QStringLiteral("DIRECT"), QStringLiteral("Direct")));
    addEntry(entry(QStringLiteral("REJECT"), QStringLiteral("Reject")));
    if (const auto* proxies = config.if_contains("proxies"); proxies && proxies->is_array()) {
        for (const auto& proxy : proxies->get_array()) {
            if (proxy.is_object() && !text(proxy.get_object(), "name").isEmpty()) {
                json::object out =
                    entry(text(proxy.get_object(), "name"), proxyType(text(proxy.get_object(), "type")));
                // A value that is not a boolean leaves the default of true in place.
                if (const auto* udp = proxy.get_object().if_contains("udp"); udp && udp->is_bool()) {
                    out["udp"] = *udp;
                }
                addEntry(out);
                // This list holds only the proxies written in the configuration itself;
                // include-all and GLOBAL draw on it, so provider proxies stay out of both.
                m_proxyNames.append(text(proxy.get_object(), "name"));
            }
        }
    }
    // Providers must be read before the groups, because addGroup looks up their members by name.
    for (const auto& [key, isProxy] :
         {std::pair{"proxy-providers", true}, std::pair{"rule-providers", false}}) {
        if (const auto* providers = config.if_contains(key); providers && providers->is_object()) {
            for (const auto& provider : providers->get_object()) {
                if (provider.value().is_object()) {
                    addProvider(toQString(provider.key()), provider.value().get_object(), isProxy);
                }
            }
        }
    }
    if (const auto* groups = config.if_contains("proxy-groups"); groups && groups->is_array()) {
        for (const auto& group : groups->get_array()) {
            if (group.is_object() && !text(group.get_object(), "name").isEmpty()) {
                addGroup(group.get_object());
            }
        }
    }
    // GLOBAL always exists, so that a set-up never leaves the group list empty.
    QList<QString> globalMembers{QStringLiteral("DIRECT"), QStringLiteral("REJECT")};
    // With groups A and B and proxy p, "all" is DIRECT, REJECT, A, B, p and "now" is A. Without
    // groups, "now" is DIRECT.
    globalMembers += m_groupNames;
    globalMembers += m_proxyNames;
    json::object global = entry(kGlobal, QStringLiteral("Selector"));
    global["all"] = toArray(globalMembers);
    global["now"] = toJsonString(m_groupNames.isEmpty() ? globalMembers.first() : m_groupNames.first());
    global["hidden"] = false;
    global["testUrl"] = nullptr;
    global["icon"] = "";
    m_entries.insert(kGlobal, global);
}

void LoadedConfig::addEntry(const json::object& object) {
    m_entries.insert(text(object, "name"), object);
}

// Reads the provider's file if there is one, and records the report object. A proxy provider also
// adds an entry per named proxy and leaves its member names for addGroup.
void LoadedConfig::addProvider(const QString& name, const json::object& spec, bool proxyProvider) {
    QString path = text(spec, "path");
    // With home directory /a, the path p.yaml becomes /a/p.yaml. Without a home directory the path
    // stays as written.
    if (!path.isEmpty() && QDir::isRelativePath(path) && !m_homeDir.isEmpty()) {
        path = QDir(m_homeDir).filePath(path);
    }
    QList<QString> members;
    int count = 0;
    const QFileInfo file(path);
    if (!path.isEmpty() && file.isFile()) {
        try {
            const json::object content = loadYamlMapping(path);
            const auto* list = content.if_contains(proxyProvider ? "proxies" : "payload");
            if (list && list->is_array()) {
                // Counts every element of the list, while members takes only named proxies: three
                // elements with one unnamed give a count of 3 and two members.
                count = int(list->get_array().size());
                if (proxyProvider) {
                    for (const auto& proxy : list->get_array()) {
                        if (proxy.is_object() && !text(proxy.get_object(), "name").isEmpty()) {
                            addEntry(entry(text(proxy.get_object(), "name"),
                                           proxyType(text(proxy.get_object(), "type"))));
                            members.append(text(proxy.get_object(), "name"));
                        }
                    }
                }
            }
        } catch (const ConfigError&) {
            // An unreadable provider file counts as empty, as a core that has not fetched it yet.
        }
    }
    // Stored even when empty, so proxyProviderNames also lists a provider whose file is absent.
    if (proxyProvider) {
        m_providerMembers.insert(name, members);
    }
    const QString vehicle = text(spec, "type").toLower();
    json::object out;
    out["name"] = toJsonString(name);
    out["type"] = proxyProvider ? "Proxy" : "Rule";
    if (!path.isEmpty()) {
        out["path"] = toJsonString(path);
    }
    out["count"] = count;
    if (proxyProvider && vehicle == u"http") {
        out["subscription-info"] = json::object{{"Upload", 0}, {"Download", 0}, {"Total", 0}, {"Expire", 0}};
    }
    // Any other vehicle, or none at all, is reported as File.
    out["vehicle-type"] = vehicle == u"http" ? "HTTP" : vehicle == u"inline" ? "Inline" : "File";
    // Without a file, the time at which this configuration was loaded stands in.
    out["update-at"] = toJsonString(isoUtc(file.isFile() ? file.lastModified() : m_loadedAt));
    m_providers.append(out);
}

void LoadedConfig::addGroup(const json::object& group) {
    const QString name = text(group, "name");
    const QString type = groupType(text(group, "type"));
    // Order matters, since the first member becomes the initial "now": the group's own list comes
    // first, then the providers in the order of "use", then the configuration's proxies. With
    // proxies [a] and a provider holding b and c, the members are a, b, c.
    QList<QString> members = texts(group, "proxies");
    for (const auto& provider : texts(group, "use")) {
        members += m_providerMembers.value(provider);
    }
    const auto* includeAll = group.if_contains("include-all");
    const auto* includeProxies = group.if_contains("include-all-proxies");
    if ((includeAll && includeAll->is_bool() && includeAll->get_bool()) ||
        (includeProxies && includeProxies->is_bool() && includeProxies->get_bool())) {
        members += m_proxyNames;
    }
    // A group must have at least one member, because first() is called on the list below. The
    // placeholder gets its own entry so that the name can be looked up.
    if (members.isEmpty()) {
        members.append(QStringLiteral("COMPATIBLE"));
        addEntry(entry(QStringLiteral("COMPATIBLE"), QStringLiteral("Compatible")));
    }
    json::object out = entry(name, type);
    out["all"] = toArray(members);
    // LoadBalance and Relay groups carry no "now", so resolve ends its walk at them.
    if (type == u"Selector" || type == u"URLTest" || type == u"Fallback") {
        out["now"] = toJsonString(members.first());
    }
    const auto* hidden = group.if_contains("hidden");
    out["hidden"] = hidden && hidden->is_bool() && hidden->get_bool();
    const QString url = text(group, "url");
    out["testUrl"] = url.isEmpty() ? json::value(nullptr) : json::value(toJsonString(url));
    out["icon"] = toJsonString(text(group, "icon"));
    m_entries.insert(name, out);
    // Keeps the groups in the order of the configuration, which proxiesReply and GLOBAL follow.
    m_groupNames.append(name);
}

std::optional<int> LoadedConfig::mixedPort() const {
    const auto* port = m_raw.if_contains("mixed-port");
    // A port written as a string does not count and gives no value.
    return port && port->is_int64() ? std::optional<int>(int(port->get_int64())) : std::nullopt;
}

QString LoadedConfig::mode() const {
    // Lower-cased because chains compares against lower-case mode names.
    const QString mode = text(m_raw, "mode").toLower();
    return mode.isEmpty() ? QStringLiteral("rule") : mode;
}

void LoadedConfig::applySelections(const OrderedMap<QString, QString>& selections) {
    for (const auto& [group, proxy] : selections) {
        // The returned error is dropped, so a selection whose group or proxy no longer exists is
        // passed over and the rest still apply.
        select(group, proxy);
    }
}

// Returns an empty text on success, else the error. All checks come before the change, so a
// refused selection leaves the entry and the cached reply as they were.
QString LoadedConfig::select(const QString& group, const QString& proxy) {
    const json::object* found = m_entries.find(group);
    // Only groups have "all", so the name of a plain proxy is also answered as a group not found.
    if (!found || !found->contains("all")) {
        return QStringLiteral("group %1 not found").arg(group);
    }
    if (text(*found, "type") != u"Selector") {
        return QStringLiteral("group %1 is not a Selector").arg(group);
    }
    if (!texts(*found, "all").contains(proxy)) {
        return QStringLiteral("proxy %1 not found in group %2").arg(proxy, group);
    }
    json::object changed = *found;
    changed["now"] = toJsonString(proxy);
    m_entries.insert(group, changed);
    // The cached text still holds the old "now" and must be built again.
    m_serialisedProxiesReply.reset();
    return {};
}

// Lists the groups in configuration order, then GLOBAL, then the remaining entries, and pads the
// reply with `extra` made-up proxies.
json::object LoadedConfig::proxiesReply(int extra) const {
    json::object proxies;
    json::array all;
    QList<QString> order = m_groupNames;
    order.append(kGlobal);
    const QSet<QString> groups(order.cbegin(), order.cend());
    for (const auto& [name, object] : m_entries) {
        if (!groups.contains(name)) {
            order.append(name);
        }
    }
    for (const auto& name : order) {
        // Every name in the order was taken from the entries or inserted into them during
        // construction, so find gives an object here.
        proxies[name.toStdString()] = *m_entries.find(name);
        all.emplace_back(toJsonString(name));
    }
    for (int i = 0; i < extra; ++i) {
        // The number is padded to five digits, so 7 gives big-proxy-00007. These proxies exist
        // only in the reply and cannot be selected.
        const QString name =
            QStringLiteral("big-proxy-%1-with-a-long-name-to-fill-the-reply").arg(i, 5, 10, QChar(u'0'));
        proxies[name.toStdString()] = entry(name, QStringLiteral("Shadowsocks"));
        all.emplace_back(toJsonString(name));
    }
    return json::object{{"proxies", std::move(proxies)}, {"all", std::move(all)}};
}

// The reference stays valid until a selection succeeds or a call asks for another `extra`, as both
// replace the stored text.
const std::string& LoadedConfig::proxiesReplyText(int extra) {
    if (!m_serialisedProxiesReply || m_serialisedProxiesReply->extra != extra) {
        m_serialisedProxiesReply = SerialisedReply{extra, json::serialize(proxiesReply(extra))};
    }
    return m_serialisedProxiesReply->text;
}

// Follows "now" from group to group and puts each step in front, so the final proxy comes first:
// GLOBAL on A and A on p gives p, A, GLOBAL. A name without an entry still ends up in the chain.
QList<QString> LoadedConfig::resolve(const QString& name) const {
    QList<QString> chain;
    QString current = name;
    // A selection cycle ends the walk instead of looping.
    while (!current.isEmpty() && !chain.contains(current)) {
        chain.prepend(current);
        const json::object* found = m_entries.find(current);
        current = found && found->contains("all") ? text(*found, "now") : QString();
    }
    return chain;
}

QList<QString> LoadedConfig::chains(const QString& mode) const {
    if (mode == u"direct") {
        return {QStringLiteral("DIRECT")};
    }
    if (mode == u"global") {
        return resolve(kGlobal);
    }
    // Only the first MATCH rule decides, and other rules are not evaluated: "MATCH, A" resolves A.
    // Without such a rule the chain is DIRECT.
    for (const auto& rule : texts(m_raw, "rules")) {
        const QStringList parts = rule.split(u',');
        if (parts.size() >= 2 && parts.first().trimmed().compare(u"MATCH", Qt::CaseInsensitive) == 0) {
            return resolve(parts.at(1).trimmed());
        }
    }
    return {QStringLiteral("DIRECT")};
}

json::array LoadedConfig::providers() const {
    json::array out;
    for (const auto& provider : m_providers) {
        out.push_back(provider);
    }
    return out;
}

std::optional<json::object> LoadedConfig::provider(const QString& name) const {
    // Proxy providers were added first, so one is found before a rule provider of the same name.
    for (const auto& provider : m_providers) {
        if (text(provider, "name") == name) {
            return provider;
        }
    }
    return std::nullopt;
}

QList<QString> LoadedConfig::proxyProviderNames() const {
    // Only proxy providers are entered in this map, so rule providers do not appear.
    return m_providerMembers.keys();
}

} // namespace nelmo::standin
