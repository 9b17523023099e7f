/*
 * Lists the proxy keys of a desktop, reads them, and turns them back into commands that restore
 * them. The commands from desktopProxyReadCommands must be run by the caller, and their outputs go
 * to readDesktopProxySettings in the same order, since KDE outputs carry no key name and are
 * matched by position. kdeKeys and gnomeKeys fix the order of the settings list, which the JSON
 * form and desktopProxyRestoreCommands both keep. A setting without a value means a key that was
 * not set, and that is held apart from an empty text all the way through.
 */
#include "desktop/desktop_proxy_snapshot.h"

#include <QHash>

namespace nelmo {

namespace {

constexpr auto kModeKey = "mode";
constexpr auto kKdeTypeKey = "ProxyType";
// What kreadconfig prints for a key that is not set; no real value looks like it.
constexpr auto kUnsetMarker = "\x1fnelmo-unset\x1f";

// Each proxy kind has a child schema of its own: "http" gives the main proxy schema's name
// followed by ".http".
QString gnomeKindSchema(const char* kind) {
    return QLatin1String(kGnomeProxySchema) + u'.' + QLatin1String(kind);
}

// The GNOME keys the application writes, the switch (mode) last.
QList<std::pair<QString, QString>> gnomeKeys() {
    QList<std::pair<QString, QString>> keys{{kGnomeProxySchema, "ignore-hosts"}};
    for (const char* kind : kSystemProxyKinds) {
        keys.append(std::pair<QString, QString>(gnomeKindSchema(kind), "host"));
        keys.append(std::pair<QString, QString>(gnomeKindSchema(kind), "port"));
    }
    // Nothing later sorts the list, so the place given to the switch here is its place among the
    // restore commands.
    keys.append(std::pair<QString, QString>(kGnomeProxySchema, kModeKey));
    return keys;
}

// The KDE keys the application writes, the switch (ProxyType) last.
QStringList kdeKeys() {
    QStringList keys{"NoProxyFor"};
    for (const char* kind : kSystemProxyKinds) {
        // The kind "http" becomes "httpProxy", the key that pointsAtOwnPort looks up.
        keys.append(QLatin1String(kind) + QLatin1String("Proxy"));
    }
    keys.append(kKdeTypeKey);
    return keys;
}

// Meant for the KDE families only: whatever is not kde6 gets the version 5 tool.
QString kreadconfig(DesktopFamily family) {
    return family == DesktopFamily::kde6 ? QStringLiteral("kreadconfig6") : QStringLiteral("kreadconfig5");
}

// Gives nothing both for a key that is not in the list and for one listed as not set. Either way a
// comparison with a text is false, so callers need no check of their own.
std::optional<QString> valueOf(const QList<DesktopProxySetting>& settings, const QString& group,
                               const QString& key) {
    for (const DesktopProxySetting& setting : settings) {
        if (setting.group == group && setting.key == key) {
            return setting.value;
        }
    }
    return std::nullopt;
}

// These names are what the saved JSON holds, so changing one makes older saved snapshots
// unreadable.
QString familyName(DesktopFamily family) {
    switch (family) {
    case DesktopFamily::gnome:
        return QStringLiteral("gnome");
    case DesktopFamily::kde5:
        return QStringLiteral("kde5");
    case DesktopFamily::kde6:
        return QStringLiteral("kde6");
    }
    return {};
}

// Inverts familyName by trying it on each family, so the spellings live in one place. A new family
// has to be added to this list as well as to the switch, or its snapshots would be written but not
// read.
DesktopFamily familyNamed(const QString& name) {
    for (const DesktopFamily family : {DesktopFamily::gnome, DesktopFamily::kde5, DesktopFamily::kde6}) {
        if (familyName(family) == name) {
            return family;
        }
    }
    throw JsonError("unknown desktop family " + name.toStdString());
}

QString textAt(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (!value || !value->is_string()) {
        throw JsonError("missing text " + std::string(key));
    }
    return toQString(value->get_string());
}

} // namespace

json::value DesktopProxySnapshot::toJson() const {
    json::array stored;
    for (const DesktopProxySetting& setting : settings) {
        // A key that was not set is stored as null, not left out, because fromJson requires
        // "value" to be present.
        stored.push_back(json::object{
            {"group", toJsonString(setting.group)},
            {"key", toJsonString(setting.key)},
            {"value", setting.value ? json::value(toJsonString(*setting.value)) : json::value(nullptr)}});
    }
    return json::object{{"family", toJsonString(familyName(family))},
                        {"appliedPort", appliedPort},
                        {"settings", std::move(stored)}};
}

DesktopProxySnapshot DesktopProxySnapshot::fromJson(const json::value& value) {
    const json::object* object = value.if_object();
    // The lookups give null when the value is no object, so one condition below can reject every
    // wrong shape before anything is dereferenced. The port must be held as a signed integer: 8080
    // passes, 8080.0 does not.
    const json::value* port = object ? object->if_contains("appliedPort") : nullptr;
    const json::value* stored = object ? object->if_contains("settings") : nullptr;
    if (!object || !port || !port->is_int64() || !stored || !stored->is_array()) {
        throw JsonError("not a saved desktop proxy");
    }
    DesktopProxySnapshot snapshot{.family = familyNamed(textAt(*object, "family")),
                                  .settings = {},
                                  .appliedPort = int(port->get_int64())};
    for (const json::value& entry : stored->get_array()) {
        const json::object* setting = entry.if_object();
        const json::value* saved = setting ? setting->if_contains("value") : nullptr;
        // A null value is a key that was not set; a missing one is a damaged entry and is refused.
        if (!setting || !saved || !(saved->is_string() || saved->is_null())) {
            throw JsonError("not a saved desktop proxy setting");
        }
        snapshot.settings.append(
            {.group = textAt(*setting, "group"),
             .key = textAt(*setting, "key"),
             .value = saved->is_string() ? std::optional(toQString(saved->get_string())) : std::nullopt});
    }
    return snapshot;
}

QList<Command> desktopProxyReadCommands(DesktopFamily family, const QString& home) {
    if (!isKde(family)) {
        // One command lists the main schema and its child schemas together, so GNOME yields a
        // single output where KDE yields one for each key.
        return {{"gsettings", {"list-recursively", kGnomeProxySchema}, std::nullopt}};
    }
    QList<Command> commands;
    for (const QString& key : kdeKeys()) {
        // Without the marker as default, a key that is not set would print the same as one set to
        // an empty text.
        commands.append({kreadconfig(family),
                         {"--file", kioslavercPath(home), "--group", kKdeProxyGroup, "--key", key,
                          "--default", kUnsetMarker},
                         std::nullopt});
    }
    return commands;
}

std::optional<QList<DesktopProxySetting>> readDesktopProxySettings(DesktopFamily family,
                                                                   const QList<QByteArray>& outputs) {
    QList<DesktopProxySetting> settings;
    if (isKde(family)) {
        const QStringList keys = kdeKeys();
        // With an output missing or extra, values would be assigned to the wrong keys, so the
        // whole read fails.
        if (outputs.size() != keys.size()) {
            return std::nullopt;
        }
        for (qsizetype at = 0; at < keys.size(); ++at) {
            QString text = QString::fromUtf8(outputs.at(at));
            // Only the line end added by the tool is cut; other white space belongs to the value.
            if (text.endsWith(u'\n')) {
                text.chop(1);
            }
            settings.append(
                {.group = kKdeProxyGroup,
                 .key = keys.at(at),
                 .value = text == QLatin1String(kUnsetMarker) ? std::nullopt : std::optional(text)});
        }
        return settings;
    }
    if (outputs.size() != 1) {
        return std::nullopt;
    }
    // One line per key: "<schema> <key> <value in GVariant text form>".
    QHash<std::pair<QString, QString>, QString> listed;
    for (const QByteArray& line : outputs.first().split('\n')) {
        // The value may itself contain spaces, so the parts only measure the schema and the key,
        // and the value is cut from the whole line. For "a b ['x', 'y']" the cut is at 1 + 1 + 2 =
        // 4, which leaves "['x', 'y']". Lines with fewer than three parts, such as the empty one
        // after the last line end, are skipped.
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 3) {
            listed.insert({QString::fromUtf8(parts.at(0)), QString::fromUtf8(parts.at(1))},
                          QString::fromUtf8(line.mid(parts.at(0).size() + parts.at(1).size() + 2)));
        }
    }
    // The result follows the order of gnomeKeys, not that of the output. One absent key fails the
    // read, so a partial list is never returned.
    for (const auto& [schema, key] : gnomeKeys()) {
        const auto found = listed.constFind({schema, key});
        if (found == listed.constEnd()) {
            return std::nullopt;
        }
        settings.append({.group = schema, .key = key, .value = *found});
    }
    return settings;
}

bool pointsAtOwnPort(DesktopFamily family, const QList<DesktopProxySetting>& settings, int port) {
    const QString portText = QString::number(port);
    if (isKde(family)) {
        return valueOf(settings, kKdeProxyGroup, kKdeTypeKey) == QStringLiteral("1") &&
               valueOf(settings, kKdeProxyGroup, "httpProxy") ==
                   QStringLiteral("http://") + kSystemProxyHost + u':' + portText;
    }
    return valueOf(settings, kGnomeProxySchema, kModeKey) == QStringLiteral("'manual'") &&
           valueOf(settings, gnomeKindSchema("http"), "host") ==
               u'\'' + QLatin1String(kSystemProxyHost) + u'\'' &&
           valueOf(settings, gnomeKindSchema("http"), "port") == portText;
}

// Works on its own copy and changes only the switch; hosts, ports and exclusions stay as they
// were. A list without the switch comes back unchanged, as no entry is added.
QList<DesktopProxySetting> withProxySwitchedOff(DesktopFamily family, QList<DesktopProxySetting> settings) {
    for (DesktopProxySetting& setting : settings) {
        if (isKde(family) && setting.key == QLatin1String(kKdeTypeKey)) {
            setting.value = QStringLiteral("0");
        } else if (!isKde(family) && setting.group == QLatin1String(kGnomeProxySchema) &&
                   setting.key == QLatin1String(kModeKey)) {
            setting.value = QStringLiteral("'none'");
        }
    }
    return settings;
}

QList<Command> desktopProxyRestoreCommands(DesktopFamily family, const QString& home,
                                           const QList<DesktopProxySetting>& settings) {
    QList<Command> commands;
    for (const DesktopProxySetting& setting : settings) {
        if (isKde(family)) {
            // The value is passed on even when absent, so the command builder can tell a key that
            // was not set from an empty one.
            commands.append(kdeProxyKeyCommand(family, home, setting.key, setting.value));
        } else if (setting.value) {
            commands.append({"gsettings", {"set", setting.group, setting.key, *setting.value}, std::nullopt});
        }
    }
    if (isKde(family)) {
        // Comes after all the writes, so one reload covers every key.
        commands.append(kdeReloadCommand());
    }
    return commands;
}

} // namespace nelmo
