/*
 * Checks the tray object that turns a TrayState into a real QMenu and icon and hands chosen
 * actions to a callback. The tests feed states through update, then trigger menu entries by label
 * or watch which objects survive the next update.
 */
#include "desktop/tray_presenter.h"

#include <QAction>
#include <QPointer>
#include <QTest>

using namespace nelmo;

namespace {

// Labels must match exactly, and a missing one gives null.
QAction* actionLabelled(const QMenu& menu, const QString& label) {
    for (QAction* action : menu.actions()) {
        if (action->text() == label) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class TestTrayPresenter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuActionsReachTheController() {
        QList<TrayAction> chosen;
        TrayPresenter tray([&](TrayAction action) { chosen.append(action); });
        tray.update(TrayState{.mode = Mode::global, .isStart = true, .locale = "en"});
        // Separators are actions of the QMenu too, so they count among the twelve.
        QCOMPARE(tray.menu().actions().size(), 12);
        QAction* global = actionLabelled(tray.menu(), "Global");
        QVERIFY(global && global->isCheckable() && global->isChecked());
        actionLabelled(tray.menu(), "Stop")->trigger();
        actionLabelled(tray.menu(), "Quit NELMO")->trigger();
        QCOMPARE(chosen, (QList<TrayAction>{TrayAction::toggleStart, TrayAction::quit}));
        QVERIFY(!tray.icon().icon().isNull());
    }

    void onlyAChangedStateRebuildsAndOnlyANewImageResetsTheIcon() {
        TrayPresenter tray([](TrayAction) {});
        TrayState state{.port = 7890, .isStart = false, .locale = "en"};
        tray.update(state);
        // A QPointer turns null when its object is deleted, so it tells whether the menu was
        // rebuilt: it survives an equal state and not a changed one.
        const QPointer<QAction> first = tray.menu().actions().first();
        // The cache key changes when another icon is set, even one that looks the same.
        const qint64 stoppedIcon = tray.icon().icon().cacheKey();
        tray.update(state);
        QVERIFY(!first.isNull());
        // The port rebuilds the menu but does not affect the image, so the icon must be left
        // alone.
        state.port = 7891;
        tray.update(state);
        QVERIFY(first.isNull());
        QCOMPARE(tray.icon().icon().cacheKey(), stoppedIcon);
        state.isStart = true;
        tray.update(state);
        QVERIFY(tray.icon().icon().cacheKey() != stoppedIcon);
        QCOMPARE(tray.menu().actions().size(), 12);
    }
};

// Menus and tray icons are widgets and need a full QApplication, which the guiless main does not
// create.
QTEST_MAIN(TestTrayPresenter)
#include "tst_tray_presenter.moc"
