/*
 * Checks what the tray shows for a given application state: the menu items with their labels,
 * ticks and actions, the language they are in, and the icon's path. trayMenu turns a TrayState
 * into a flat list of items, which a helper renders as text so that a whole menu can be compared
 * at once.
 */
#include "desktop/tray_menu.h"
#include "l10n/app_localizations.h"

#include <QTest>

using namespace nelmo;

namespace {

using Kind = TrayItem::Kind;

// One line per item: "label" for a plain item, "[x] label" / "[ ] label" for a checkbox, "-" for a separator.
QStringList rendered(const QList<TrayItem>& items) {
    QStringList lines;
    for (const TrayItem& item : items) {
        // There is no default branch, so a new kind of item needs its own case here or it drops
        // out of the rendered menu unseen.
        switch (item.kind) {
        case Kind::separator:
            lines.append("-");
            break;
        case Kind::normal:
            lines.append(item.label);
            break;
        case Kind::checkbox:
            lines.append((item.checked ? "[x] " : "[ ] ") + item.label);
            break;
        }
    }
    return lines;
}

} // namespace

class TestTrayMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuFollowsTheState_data() {
        QTest::addColumn<TrayState>("state");
        QTest::addColumn<QStringList>("menu");
        // A stopped application has nine entries: the TUN and System VPN group is missing together
        // with its separator.
        QTest::newRow("stopped")
            << TrayState{.mode = Mode::rule, .autoLaunch = true, .isStart = false, .locale = "en"}
            << QStringList{"Show window", "[ ] Start",       "-", "[x] Rule",  "[ ] Global",
                           "-",           "[x] Auto launch", "-", "Quit NELMO"};
        // While running, the group appears and the menu grows to twelve entries. The start item
        // changes its label to Stop but stays unticked.
        QTest::newRow("running with TUN")
            << TrayState{.mode = Mode::global, .tunEnable = true, .isStart = true, .locale = "en"}
            << QStringList{
                   "Show window", "[ ] Stop",       "-", "[ ] Rule",        "[x] Global", "-",
                   "[x] TUN",     "[ ] System VPN", "-", "[ ] Auto launch", "-",          "Quit NELMO"};
        // Direct mode has no item of its own, so neither Rule nor Global is ticked.
        QTest::newRow("direct checks no mode")
            << TrayState{.mode = Mode::direct, .systemProxy = true, .isStart = true, .locale = "en"}
            << QStringList{
                   "Show window", "[ ] Stop",       "-", "[ ] Rule",        "[ ] Global", "-",
                   "[ ] TUN",     "[x] System VPN", "-", "[ ] Auto launch", "-",          "Quit NELMO"};
    }
    void menuFollowsTheState() {
        QFETCH(TrayState, state);
        QFETCH(QStringList, menu);
        QCOMPARE(rendered(trayMenu(state)), menu);
    }

    void itemsCarryTheirActions() {
        // The state has to be a running one, because only then are the TUN and system proxy items
        // there to be checked.
        const auto items = trayMenu(TrayState{.isStart = true, .locale = "en"});
        QList<TrayAction> actions;
        for (const TrayItem& item : items) {
            // Separators cannot be chosen, so they are skipped: twelve entries less four
            // separators leave the eight actions below.
            if (item.kind != Kind::separator) {
                actions.append(item.action);
            }
        }
        QCOMPARE(actions, (QList<TrayAction>{TrayAction::show, TrayAction::toggleStart, TrayAction::ruleMode,
                                             TrayAction::globalMode, TrayAction::toggleTun,
                                             TrayAction::toggleSystemProxy, TrayAction::toggleAutoLaunch,
                                             TrayAction::quit}));
    }

    void menuSpeaksTheResolvedLanguage() {
        // The menu is built only for its side effect, which is to switch the application's current
        // language. zh_HK resolves to zh_TW, and de_DE falls back to en.
        trayMenu(TrayState{.locale = "zh_HK"});
        QCOMPARE(AppLocalizations::currentLocaleName(), "zh_TW");
        trayMenu(TrayState{.locale = "de_DE"});
        QCOMPARE(AppLocalizations::currentLocaleName(), "en");
    }

    void iconTellsRunningAndTun() {
        // TUN does not count while stopped: the first argument is false, so the icon is status_1
        // although the second is true. Only the end of the path is compared, as the folder before
        // it depends on the installation.
        QVERIFY(trayIconPath(false, true).endsWith("/assets/images/icon/status_1.png"));
        QVERIFY(trayIconPath(true, false).endsWith("/assets/images/icon/status_2.png"));
        QVERIFY(trayIconPath(true, true).endsWith("/assets/images/icon/status_3.png"));
    }
};

QTEST_GUILESS_MAIN(TestTrayMenu)
#include "tst_tray_menu.moc"
