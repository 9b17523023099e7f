#include "desktop/system_proxy_commands.h"

#include "common/common_print.h"

#include <array>

namespace nelmo {

namespace {

constexpr auto kHost = "127.0.0.1";
constexpr auto kGnomeSchema = "org.gnome.system.proxy";
constexpr std::array kKinds{"http", "https", "socks"};

QString kwriteconfig(DesktopFamily family) {
    return family == DesktopFamily::kde6 ? QStringLiteral("kwriteconfig6") : QStringLiteral("kwriteconfig5");
}

Command kdeKey(DesktopFamily family, const QString& home, const QString& key, const QString& value) {
    return {kwriteconfig(family),
            {"--file", home + "/.config/kioslaverc", "--group", "Proxy Settings", "--key", key, value},
            std::nullopt};
}

// KIO reads kioslaverc once; running applications see the change only after this signal.
Command kdeReload() {
    return {"dbus-send",
            {"--type=signal", "/KIO/Scheduler", "org.kde.KIO.Scheduler.reparseSlaveConfiguration", "string:"},
            std::nullopt};
}

Command gnomeSet(const QString& schema, const QString& key, const QString& value) {
    return {"gsettings", {"set", schema, key, value}, std::nullopt};
}

// KDE's NoProxyFor is one comma-separated text: an entry holding a comma would become two.
QString kdeBypass(const QList<QString>& bypass) {
    QStringList kept;
    for (const QString& entry : bypass) {
        if (entry.contains(u',')) {
            commonPrint().log("system proxy: bypass entry with a comma skipped: " + entry, LogLevel::warning);
            continue;
        }
        kept.append(entry);
    }
    return kept.join(u',');
}

bool isKde(DesktopFamily family) {
    return family != DesktopFamily::gnome;
}

} // namespace

DesktopFamily desktopFamily(const QString& currentDesktop, const QString& kdeSessionVersion) {
    if (currentDesktop != QLatin1String("KDE")) {
        return DesktopFamily::gnome;
    }
    return kdeSessionVersion == QLatin1String("6") ? DesktopFamily::kde6 : DesktopFamily::kde5;
}

QString gvariantStringList(const QList<QString>& entries) {
    QStringList quoted;
    for (QString entry : entries) {
        entry.replace(u'\\', QLatin1String("\\\\")).replace(u'\'', QLatin1String("\\'"));
        quoted.append(u'\'' + entry + u'\'');
    }
    return u'[' + quoted.join(QLatin1String(", ")) + u']';
}

QList<Command> systemProxyOnCommands(DesktopFamily family, const QString& home,
                                     const SystemProxyTarget& target) {
    const QString port = QString::number(target.port);
    QList<Command> commands;
    if (isKde(family)) {
        commands.append(kdeKey(family, home, "ProxyType", "1"));
        commands.append(kdeKey(family, home, "NoProxyFor", kdeBypass(target.bypass)));
        for (const char* kind : kKinds) {
            commands.append(kdeKey(family, home, QLatin1String(kind) + QLatin1String("Proxy"),
                                   QLatin1String(kind) + QLatin1String("://") + kHost + u':' + port));
        }
        commands.append(kdeReload());
        return commands;
    }
    commands.append(gnomeSet(kGnomeSchema, "mode", "manual"));
    commands.append(gnomeSet(kGnomeSchema, "ignore-hosts", gvariantStringList(target.bypass)));
    for (const char* kind : kKinds) {
        const QString schema = QLatin1String(kGnomeSchema) + u'.' + QLatin1String(kind);
        commands.append(gnomeSet(schema, "host", kHost));
        commands.append(gnomeSet(schema, "port", port));
    }
    return commands;
}

QList<Command> systemProxyOffCommands(DesktopFamily family, const QString& home) {
    if (isKde(family)) {
        return {kdeKey(family, home, "ProxyType", "0"), kdeReload()};
    }
    return {gnomeSet(kGnomeSchema, "mode", "none")};
}

} // namespace nelmo
