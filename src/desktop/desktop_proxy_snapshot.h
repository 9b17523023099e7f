#pragma once

// The desktop's own proxy settings as they were before the application first changed them: read with
// the desktop's tools, kept in a file of the application's home until they are put back, and told apart
// from the application's own settings (its host and port), which are all a start may switch off.

#include "common/json.h"
#include "desktop/command_runner.h"
#include "desktop/system_proxy_commands.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

// One key the application writes: a GNOME schema's key with its value in GVariant text form, or a key of
// KDE's "Proxy Settings" group with its text (absent when the key was not set).
struct DesktopProxySetting {
    QString group;
    QString key;
    std::optional<QString> value;

    bool operator==(const DesktopProxySetting&) const = default;
};

struct DesktopProxySnapshot {
    DesktopFamily family = DesktopFamily::gnome;
    QList<DesktopProxySetting> settings;
    // The port the application pointed the desktop at, which makes the settings recognisably its own.
    int appliedPort = 0;

    bool operator==(const DesktopProxySnapshot&) const = default;

    json::value toJson() const;
    // Throws JsonError on anything but what toJson writes.
    static DesktopProxySnapshot fromJson(const json::value& value);
};

// The commands that read the keys the application writes; their standard output, in order, is what
// readDesktopProxySettings takes.
QList<Command> desktopProxyReadCommands(DesktopFamily family, const QString& home);
// None when an output does not read.
std::optional<QList<DesktopProxySetting>> readDesktopProxySettings(DesktopFamily family,
                                                                   const QList<QByteArray>& outputs);

// Whether the settings are the application's own: switched on and pointing at 127.0.0.1 and the port.
bool pointsAtOwnPort(DesktopFamily family, const QList<DesktopProxySetting>& settings, int port);

// The settings with the proxy switched off: what to keep instead of the application's own leftovers.
QList<DesktopProxySetting> withProxySwitchedOff(DesktopFamily family, QList<DesktopProxySetting> settings);

// The commands that write the settings back, the switch last (so the desktop never follows half of them).
QList<Command> desktopProxyRestoreCommands(DesktopFamily family, const QString& home,
                                           const QList<DesktopProxySetting>& settings);

} // namespace nelmo
