/*
 * Keeps a system tray icon and its menu in step with the latest state, and passes clicks on either
 * to one callback. The last state and icon path are remembered so that repeated updates cost
 * little.
 */
#include "desktop/tray_presenter.h"

namespace nelmo {

TrayPresenter::TrayPresenter(std::function<void(TrayAction)> onAction)
    : m_onAction(std::move(onAction)) {
    // The icon does not take ownership of the menu. The menu is declared before the icon, so it is
    // destroyed after it.
    m_icon.setContextMenu(&m_menu);
    QObject::connect(&m_icon, &QSystemTrayIcon::activated, &m_menu,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             m_onAction(TrayAction::show);
                         }
                     });
}

void TrayPresenter::update(const TrayState& state) {
    // Before the first update, and after destroy, m_last is empty and equals no state, so the call
    // goes through.
    if (m_last == state) {
        return;
    }
    m_last = state;
    fillMenu(trayMenu(state));
    const QString iconPath = trayIconPath(state.isStart, state.tunEnable);
    if (iconPath != m_iconPath) {
        m_iconPath = iconPath;
        m_icon.setIcon(QIcon(iconPath));
    }
    m_icon.show();
}

void TrayPresenter::destroy() {
    m_icon.hide();
    // Forgetting the state lets a later update show the icon again even if nothing changed in
    // between.
    m_last.reset();
}

void TrayPresenter::fillMenu(const QList<TrayItem>& items) {
    // Clearing deletes the menu's own actions and their connections, so old items cannot report
    // twice.
    m_menu.clear();
    for (const TrayItem& item : items) {
        if (item.kind == TrayItem::Kind::separator) {
            m_menu.addSeparator();
            continue;
        }
        QAction* action = m_menu.addAction(item.label);
        action->setCheckable(item.kind == TrayItem::Kind::checkbox);
        action->setChecked(item.checked);
        const TrayAction chosen = item.action;
        // setChecked does not emit triggered, so filling the menu never calls back; only a user's
        // choice does.
        QObject::connect(action, &QAction::triggered, &m_menu, [this, chosen] { m_onAction(chosen); });
    }
}

} // namespace nelmo
