#pragma once

// What the tray shows for a TrayState: its icon and its context menu, as plain values. The tray
// presenter maps them onto QSystemTrayIcon and QMenu; the actions reach the controller through it.

#include "models/core_facing_state.h"

#include <QList>
#include <QString>

namespace nelmo {

enum class TrayAction {
    none,
    show,
    toggleStart,
    ruleMode,
    globalMode,
    toggleTun,
    toggleSystemProxy,
    toggleAutoLaunch,
    quit
};

struct TrayItem {
    enum class Kind { normal, checkbox, separator };
    Kind kind = Kind::separator;
    QString label;
    bool checked = false;
    TrayAction action = TrayAction::none;

    bool operator==(const TrayItem&) const = default;
};

// The icon's resource path: stopped, running, or running with TUN.
QString trayIconPath(bool isStart, bool tunEnable);

// The menu in the language of the state's locale setting (the platform's when it has none); loading
// it makes that language the application's, as everywhere else, through the one shared resolver.
QList<TrayItem> trayMenu(const TrayState& state);

} // namespace nelmo
