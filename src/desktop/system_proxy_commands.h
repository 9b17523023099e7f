#pragma once

// The commands that point the desktop's proxy settings at the core, or switch them off. GNOME-like
// desktops are driven through gsettings, KDE through kwriteconfig and a reload signal for KIO.

#include "desktop/command_runner.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace nelmo {

enum class DesktopFamily { gnome, kde5, kde6 };

// KDE exactly when XDG_CURRENT_DESKTOP is "KDE"; Plasma 6 by KDE_SESSION_VERSION.
DesktopFamily desktopFamily(const QString& currentDesktop, const QString& kdeSessionVersion);

// A list of strings in GVariant text form, each entry escaped so it stays one entry: ['a\'b', 'c'].
QString gvariantStringList(const QList<QString>& entries);

struct SystemProxyTarget {
    int port = 0;
    QList<QString> bypass;

    bool operator==(const SystemProxyTarget&) const = default;
};

// What the commands write: the loopback host, GNOME's proxy schema (its kinds are child schemas named
// "<schema>.<kind>") and KDE's group in kioslaverc.
inline constexpr auto kSystemProxyHost = "127.0.0.1";
inline constexpr auto kGnomeProxySchema = "org.gnome.system.proxy";
inline constexpr auto kKdeProxyGroup = "Proxy Settings";
inline constexpr std::array<const char*, 3> kSystemProxyKinds{"http", "https", "socks"};

bool isKde(DesktopFamily family);
QString kioslavercPath(const QString& home);
// kwriteconfig5 or kwriteconfig6 setting one key of KDE's proxy group; no value deletes the key.
Command kdeProxyKeyCommand(DesktopFamily family, const QString& home, const QString& key,
                           const std::optional<QString>& value);
// KIO reads kioslaverc once; running applications see a change only after this signal.
Command kdeReloadCommand();

// home: the user's home folder, where KDE keeps .config/kioslaverc.
QList<Command> systemProxyOnCommands(DesktopFamily family, const QString& home,
                                     const SystemProxyTarget& target);
QList<Command> systemProxyOffCommands(DesktopFamily family, const QString& home);

} // namespace nelmo
