/*
 * Turns a desktop family and a proxy target into lists of programs and arguments; it runs none of
 * them itself. The family found by desktopFamily picks the branch: GNOME-like desktops get one
 * gsettings call per key, while KDE gets one kwriteconfig call per key and then the reload signal.
 * The lists are meant to be run in order, because the KDE signal has to follow the writes it
 * announces. No state is kept between calls.
 */
#include "desktop/system_proxy_commands.h"

#include "common/common_print.h"

namespace nelmo {

namespace {

QString kwriteconfig(DesktopFamily family) {
    return family == DesktopFamily::kde6 ? QStringLiteral("kwriteconfig6") : QStringLiteral("kwriteconfig5");
}

Command gnomeSet(const QString& schema, const QString& key, const QString& value) {
    return {"gsettings", {"set", schema, key, value}, std::nullopt};
}

// KDE's NoProxyFor is one comma-separated text: an entry holding a comma would become two.
QString kdeBypass(const QList<QString>& bypass) {
    QStringList kept;
    for (const QString& entry : bypass) {
        // The whole entry is dropped instead of split, so "a", "b,c", "d" becomes "a,d" with one
        // warning.
        if (entry.contains(u',')) {
            commonPrint().log("system proxy: bypass entry with a comma skipped: " + entry, LogLevel::warning);
            continue;
        }
        kept.append(entry);
    }
    return kept.join(u',');
}

} // namespace

bool isKde(DesktopFamily family) {
    return family != DesktopFamily::gnome;
}

QString kioslavercPath(const QString& home) {
    return home + QStringLiteral("/.config/kioslaverc");
}

Command kdeProxyKeyCommand(DesktopFamily family, const QString& home, const QString& key,
                           const std::optional<QString>& value) {
    QStringList arguments{"--file", kioslavercPath(home), "--group", kKdeProxyGroup, "--key", key};
    // An empty text is still a value and is written as one; only an absent value becomes --delete.
    // An empty bypass list therefore overwrites NoProxyFor and does not remove it.
    arguments.append(value ? *value : QStringLiteral("--delete"));
    return {kwriteconfig(family), arguments, std::nullopt};
}

Command kdeReloadCommand() {
    return {"dbus-send",
            {"--type=signal", "/KIO/Scheduler", "org.kde.KIO.Scheduler.reparseSlaveConfiguration", "string:"},
            std::nullopt};
}

DesktopFamily desktopFamily(const QString& currentDesktop, const QString& kdeSessionVersion) {
    // The match is exact: an empty text, or a longer one that merely contains KDE, takes the GNOME
    // branch.
    if (currentDesktop != QLatin1String("KDE")) {
        return DesktopFamily::gnome;
    }
    // Any version text other than "6", an empty one included, selects kwriteconfig5.
    return kdeSessionVersion == QLatin1String("6") ? DesktopFamily::kde6 : DesktopFamily::kde5;
}

QString gvariantStringList(const QList<QString>& entries) {
    QStringList quoted;
    for (QString entry : entries) {
        // Backslashes must be doubled before quotes are escaped. In the other order the backslash
        // added for a quote would itself be doubled, and the quote would end the entry early.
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
        commands.append(kdeProxyKeyCommand(family, home, "ProxyType", QStringLiteral("1")));
        commands.append(kdeProxyKeyCommand(family, home, "NoProxyFor", kdeBypass(target.bypass)));
        for (const char* kind : kSystemProxyKinds) {
            commands.append(kdeProxyKeyCommand(family, home, QLatin1String(kind) + QLatin1String("Proxy"),
                                               QLatin1String(kind) + QLatin1String("://") + kSystemProxyHost +
                                                   u':' + port));
        }
        commands.append(kdeReloadCommand());
        return commands;
    }
    commands.append(gnomeSet(kGnomeProxySchema, "mode", "manual"));
    commands.append(gnomeSet(kGnomeProxySchema, "ignore-hosts", gvariantStringList(target.bypass)));
    for (const char* kind : kSystemProxyKinds) {
        const QString schema = QLatin1String(kGnomeProxySchema) + u'.' + QLatin1String(kind);
        commands.append(gnomeSet(schema, "host", kSystemProxyHost));
        commands.append(gnomeSet(schema, "port", port));
    }
    return commands;
}

QList<Command> systemProxyOffCommands(DesktopFamily family, const QString& home) {
    if (isKde(family)) {
        // Only the type is changed; the addresses and the bypass list stay in the file. The GNOME
        // branch likewise resets just the mode.
        return {kdeProxyKeyCommand(family, home, "ProxyType", QStringLiteral("0")), kdeReloadCommand()};
    }
    return {gnomeSet(kGnomeProxySchema, "mode", "none")};
}

} // namespace nelmo
