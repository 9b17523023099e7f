/*
 * Derives the tray's icon path and menu items from plain state, with no widgets involved. Each
 * item carries the action to report when it is chosen, so labels can change with the language
 * without affecting what a click does.
 */
#include "desktop/tray_menu.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_resolver.h"

namespace nelmo {

namespace {

TrayItem separator() {
    // An item left at its defaults is a separator, so this relies on the default kind in TrayItem.
    return {};
}

TrayItem normal(QString label, TrayAction action) {
    return {.kind = TrayItem::Kind::normal, .label = std::move(label), .checked = false, .action = action};
}

TrayItem checkbox(QString label, bool checked, TrayAction action) {
    return {
        .kind = TrayItem::Kind::checkbox, .label = std::move(label), .checked = checked, .action = action};
}

} // namespace

QString trayIconPath(bool isStart, bool tunEnable) {
    // TUN counts only while running: when stopped the result is status_1 even with tunEnable set.
    const int status = !isStart ? 1 : (tunEnable ? 3 : 2);
    return QStringLiteral(":/qt/qml/Nelmo/assets/images/icon/status_%1.png").arg(status);
}

QList<TrayItem> trayMenu(const TrayState& state) {
    // The texts are looked up anew for each menu, so a changed locale shows in the next one built.
    // In direct mode neither mode item is checked, since the menu has no item for it.
    const AppLocalizations& texts = AppLocalizations::load(resolveApplicationLocale(state.locale));
    // Start and stop are one item that toggles, so it never shows as checked.
    QList<TrayItem> items{
        normal(texts.show(), TrayAction::show),
        checkbox(state.isStart ? texts.stop() : texts.start(), false, TrayAction::toggleStart),
        separator(),
        checkbox(texts.rule(), state.mode == Mode::rule, TrayAction::ruleMode),
        checkbox(texts.global(), state.mode == Mode::global, TrayAction::globalMode),
    };
    // The TUN and system proxy switches are offered only while started, with a separator of their
    // own so that none is doubled when they are left out.
    if (state.isStart) {
        items.append(separator());
        items.append(checkbox(texts.tun(), state.tunEnable, TrayAction::toggleTun));
        items.append(checkbox(texts.systemProxy(), state.systemProxy, TrayAction::toggleSystemProxy));
    }
    items.append(separator());
    items.append(checkbox(texts.autoLaunch(), state.autoLaunch, TrayAction::toggleAutoLaunch));
    items.append(separator());
    items.append(normal(texts.exit(), TrayAction::quit));
    return items;
}

} // namespace nelmo
