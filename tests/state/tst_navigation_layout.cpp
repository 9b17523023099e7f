/*
 * Checks which pages the navigation offers, which of them remain at a given window width, and
 * which index belongs to the current page. The calls build on one another: offeredNavigationItems
 * gives the list, navigationItemsForWidth narrows it, and currentNavigationIndex looks a page up
 * in the narrowed list. Hot key lookup and the overlay offset are tested on their own.
 */
#include "state/derived/navigation_layout.h"

#include <QTest>

using namespace nelmo;

namespace {

QList<PageLabel> labels(const QList<NavigationItem>& items) {
    QList<PageLabel> out;
    for (const NavigationItem& item : items) {
        out.append(item.label);
    }
    return out;
}

} // namespace

class TestNavigationLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offeredPagesInOrder() {
        using enum PageLabel;
        const QList<NavigationItem> items = offeredNavigationItems(true, true);
        QCOMPARE(labels(items),
                 (QList<PageLabel>{dashboard, proxies, plans, account, resources, logs, tools}));
        // Each item keeps the modes the navigation gave it.
        QCOMPARE(items[4].modes, QList<NavigationItemMode>{NavigationItemMode::more});
        QCOMPARE(items[4].description, std::optional<QString>(QStringLiteral("resourcesDesc")));
    }

    void itemsForWidth_data() {
        using enum PageLabel;
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("hasProxies");
        QTest::addColumn<bool>("openLogs");
        QTest::addColumn<QList<PageLabel>>("expected");
        QTest::newRow("desktop") << 1000.0 << true << false
                                 << QList<PageLabel>{dashboard, plans, account, tools};
        QTest::newRow("desktop with logs")
            << 1000.0 << true << true << QList<PageLabel>{dashboard, plans, account, logs, tools};
        // At exactly 600 the layout is still mobile: proxies is shown and logs is left out
        // although it is open. The next row, at 600.5, is already desktop.
        QTest::newRow("mobile at 600")
            << 600.0 << true << true << QList<PageLabel>{dashboard, proxies, plans, account, tools};
        QTest::newRow("desktop at 600.5")
            << 600.5 << true << false << QList<PageLabel>{dashboard, plans, account, tools};
        QTest::newRow("mobile without proxies")
            << 0.0 << false << false << QList<PageLabel>{dashboard, plans, account, tools};
    }
    void itemsForWidth() {
        QFETCH(double, width);
        QFETCH(bool, hasProxies);
        QFETCH(bool, openLogs);
        QFETCH(QList<PageLabel>, expected);
        QCOMPARE(labels(navigationItemsForWidth(offeredNavigationItems(hasProxies, openLogs), width)),
                 expected);
    }

    void currentIndex_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<PageLabel>("page");
        QTest::addColumn<int>("expected");
        // Proxies is not in the desktop list, so the index falls back to 0, the place of
        // dashboard; profiles in the last row does the same.
        QTest::newRow("proxies on desktop") << 1000.0 << PageLabel::proxies << 0;
        QTest::newRow("proxies on mobile") << 400.0 << PageLabel::proxies << 1;
        // The index counts in the narrowed list: dashboard, plans, account, tools puts tools at 3.
        QTest::newRow("tools on desktop") << 1000.0 << PageLabel::tools << 3;
        QTest::newRow("profiles nowhere") << 400.0 << PageLabel::profiles << 0;
    }
    void currentIndex() {
        QFETCH(double, width);
        QFETCH(PageLabel, page);
        QFETCH(int, expected);
        QCOMPARE(
            currentNavigationIndex(navigationItemsForWidth(offeredNavigationItems(true, false), width), page),
            expected);
    }

    void hotKeyBinding() {
        const HotKeyAction bound{HotAction::tun, 0x00070004,
                                 OrderedSet<KeyboardModifier>{KeyboardModifier::control}};
        // Two entries name tun, so the test also fixes that the first one wins over the later one.
        const QList<HotKeyAction> bindings{
            {HotAction::start, 0x00070005, {}}, bound, {HotAction::tun, 0x00070006, {}}};
        QCOMPARE(toText(hotKeyActionFor(bindings, HotAction::tun)), toText(bound));
        // An action without an entry gets one made for it, with a null key and no modifiers.
        QCOMPARE(toText(hotKeyActionFor(bindings, HotAction::mode)),
                 toText(HotKeyAction{HotAction::mode, std::nullopt, {}}));
    }

    void overlayOffset() { QCOMPARE(overlayTopOffset(), 96.0); }
};

QTEST_GUILESS_MAIN(TestNavigationLayout)
#include "tst_navigation_layout.moc"
