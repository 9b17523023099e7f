#pragma once

// The tray icon and its context menu, rebuilt from each new tray state. On Linux desktops Qt shows it
// as a StatusNotifierItem with the menu exported over D-Bus, or in an XEmbed tray.

#include "desktop/tray_menu.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <functional>
#include <optional>

namespace nelmo {

class TrayPresenter {
public:
    // onAction: a chosen menu item; a left click on the icon asks to show the window.
    explicit TrayPresenter(std::function<void(TrayAction)> onAction);

    // An equal state changes nothing; the menu is reused and the icon set only when its image changes.
    void update(const TrayState& state);
    void destroy();

    const QMenu& menu() const { return m_menu; }
    const QSystemTrayIcon& icon() const { return m_icon; }

private:
    void fillMenu(const QList<TrayItem>& items);

    std::function<void(TrayAction)> m_onAction;
    QMenu m_menu;
    QSystemTrayIcon m_icon;
    QString m_iconPath;
    std::optional<TrayState> m_last;
};

} // namespace nelmo
