/*
 * Changes the source providers of a DerivedWorld and checks what the derived providers show and
 * how often they announce a change. Each test builds its own world, fills in groups, profiles or
 * settings, and then reads values or attaches a Count. A Count does not include the value present
 * when it is attached, so setup has to come before it. Zero calls after a change means the derived
 * value stayed equal; computeCount goes further and shows whether it was computed at all.
 */
#include "support/derived_world.h"

#include <QTest>
#include <optional>

using namespace nelmo;
using namespace nelmo::test;

namespace {

// Designated initializers must follow the declaration order of Group, which is why name comes last
// here although it is the first parameter. hidden is set to false explicitly, so that mark holds
// none of these groups back.
Group group(QString name, GroupType type, QList<Proxy> members, std::optional<QString> now = {},
            std::optional<QString> testUrl = {}) {
    return {.type = type,
            .all = std::move(members),
            .now = std::move(now),
            .hidden = false,
            .testUrl = std::move(testUrl),
            .name = std::move(name)};
}

Proxy node(QString name) {
    return {std::move(name), QStringLiteral("Vmess"), {}};
}

// The choice of Auto is written twice, in the Auto group and in its entry among the members of
// Proxy, and both must carry the same name. With the default, Proxy leads to Auto and Auto to HK1,
// while GLOBAL leads to DIRECT. The lower-case node direct serves the row "node named direct" of
// protectedStatus.
QList<Group> reported(const QString& autoNow = QStringLiteral("HK1")) {
    return {group("GLOBAL", GroupType::Selector, {{"Proxy", "Selector", {}}, node("DIRECT")}, "DIRECT"),
            group("Proxy", GroupType::Selector, {{"Auto", "URLTest", autoNow}, node("HK1"), node("direct")},
                  "Auto"),
            group("Auto", GroupType::URLTest, {node("HK1"), node("JP1")}, autoNow, "https://auto.test")};
}

Profile profile(qint64 id) {
    Profile p;
    p.id = id;
    p.label = QStringLiteral("P%1").arg(id);
    return p;
}

// A run time that holds a value is what counts as running; the amount does not matter to the
// providers tested here. Clearing it to nullopt means stopped.
void start(DerivedWorld& world) {
    world.runtime.runTimeProvider.set(1000);
}

} // namespace

class TestDerivedProviders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectionChangeLeavesShownGroupsEqual() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        Count groups(world.proxies.currentGroupsStateProvider);
        Count tabs(world.proxies.proxiesTabControllerStateProvider);
        auto& selected = world.proxies.getSelectedProxyNameProvider(QStringLiteral("Auto"));
        QCOMPARE(selected.value(), std::optional<QString>(QStringLiteral("HK1")));
        Count selectedCount(selected);
        world.runtime.groupsProvider.set(reported(QStringLiteral("JP1")));
        // The two reports differ in the choice of Auto alone. Group and tab views leave selections
        // out and compare equal, while the name provider goes from HK1 to JP1 and announces it
        // once.
        QCOMPARE(groups.calls, 0);
        QCOMPARE(tabs.calls, 0);
        QCOMPARE(selectedCount.calls, 1);
        QCOMPARE(selected.value(), std::optional<QString>(QStringLiteral("JP1")));
    }

    void directModeEmptiesEveryView() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        world.setMode(Mode::direct);
        QVERIFY(world.proxies.currentGroupsStateProvider.value().value.isEmpty());
        QVERIFY(world.proxies.proxiesListStateProvider.value().groups.isEmpty());
        QVERIFY(world.proxies.proxiesTabStateProvider.value().groups.isEmpty());
        QVERIFY(world.proxies.proxiesTabControllerStateProvider.value().a.isEmpty());
    }

    void searchNarrowsTheListView() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        world.runtime.queryProvider(QueryTag::proxies).set(QStringLiteral("jp"));
        const ProxiesListState list = world.proxies.proxiesListStateProvider.value();
        // Of the member names, JP1 alone contains jp when case is ignored. Auto therefore stays
        // with one of its two members, and groups left without a match are dropped.
        QCOMPARE(list.groups.size(), 1);
        QCOMPARE(list.groups[0].name, QStringLiteral("Auto"));
        QCOMPARE(list.groups[0].all.size(), 1);
    }

    void noCurrentProfile() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        QVERIFY(world.proxies.selectedMapProvider.value().isEmpty());
        QVERIFY(world.proxies.unfoldSetProvider.value().isEmpty());
        QCOMPARE(world.proxies.proxiesTabStateProvider.value().currentGroupName, std::nullopt);
        world.setMode(Mode::global);
        // Global mode adds the GLOBAL entry by itself, pointing at the main selector, even with no
        // stored selections to start from.
        QCOMPARE(toText(world.proxies.selectedMapProvider.value()), QStringLiteral("{GLOBAL: Proxy}"));
        QCOMPARE(world.core.overwriteTypeProvider(42).value(), OverwriteType::standard);
    }

    void currentProfileSelections() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        Profile p = profile(1);
        p.selectedMap = {{"GLOBAL", "DIRECT"}, {"Proxy", "HK1"}};
        p.currentGroupName = QStringLiteral("Proxy");
        p.overwriteType = OverwriteType::script;
        world.profiles.set({p, profile(2)});
        world.config.currentProfileIdProvider.set(1);
        QCOMPARE(world.proxies.proxiesTabStateProvider.value().currentGroupName,
                 std::optional<QString>(QStringLiteral("Proxy")));
        QCOMPARE(world.proxies.getProxyNameProvider(QStringLiteral("Proxy")).value(),
                 std::optional<QString>(QStringLiteral("HK1")));
        QCOMPARE(world.proxies.realSelectedProxyStateProvider(QStringLiteral("GLOBAL")).value().proxyName,
                 QStringLiteral("DIRECT"));
        world.setMode(Mode::global);
        // In global mode the stored GLOBAL entry, DIRECT, is overridden by the main selector. The
        // chain is then GLOBAL to Proxy and, through the stored choice, Proxy to HK1.
        QCOMPARE(world.proxies.realSelectedProxyStateProvider(QStringLiteral("GLOBAL")).value().proxyName,
                 QStringLiteral("HK1"));
        QCOMPARE(world.core.overwriteTypeProvider(1).value(), OverwriteType::script);
        // Edits of another profile reach no lookup of this one.
        Count lookup(world.proxies.profileProvider(1));
        // Profile 2 is swapped for profile 3 while p stays as it was, so the lookup by id 1 yields
        // an equal value.
        world.profiles.set({p, profile(3)});
        QCOMPARE(lookup.calls, 0);
    }

    void protectedStatus_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("proxySelection");
        QTest::addColumn<bool>("expected");
        QTest::newRow("stopped") << false << Mode::global << "HK1" << false;
        QTest::newRow("global, ordinary node") << true << Mode::global << "HK1" << true;
        QTest::newRow("rule, ordinary node") << true << Mode::rule << "HK1" << true;
        QTest::newRow("node named direct") << true << Mode::global << "direct" << false;
        QTest::newRow("direct mode") << true << Mode::direct << "HK1" << false;
    }
    void protectedStatus() {
        QFETCH(bool, running);
        QFETCH(Mode, mode);
        QFETCH(QString, proxySelection);
        QFETCH(bool, expected);
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        Profile p = profile(1);
        // Stored under Proxy, the main selector of the reported groups, because its resolution
        // decides the status; GLOBAL needs no entry for any row.
        p.selectedMap = {{"Proxy", proxySelection}};
        world.profiles.set({p});
        world.config.currentProfileIdProvider.set(1);
        world.setMode(mode);
        if (running) {
            start(world);
        }
        QCOMPARE(world.core.homeVpnEffectiveProtectedProvider.value(), expected);
    }

    void protectedStatusWithoutMainSelector() {
        DerivedWorld world;
        start(world);
        QVERIFY(!world.core.homeVpnEffectiveProtectedProvider.value()); // no groups shown
        // Only GLOBAL is a Selector: its own resolution decides.
        world.runtime.groupsProvider.set(
            {group("GLOBAL", GroupType::Selector, {node("Auto")}, " REJECT-DROP "),
             group("Auto", GroupType::URLTest, {node("HK1")}, "HK1")});
        // The reported choice names no group, so it is taken as the node itself; it matches
        // REJECT-DROP although it is surrounded by blanks.
        QVERIFY(!world.core.homeVpnEffectiveProtectedProvider.value());
        world.runtime.groupsProvider.set({group("GLOBAL", GroupType::Selector, {node("Auto")}, "Auto"),
                                          group("Auto", GroupType::URLTest, {node("HK1")}, "HK1")});
        QVERIFY(world.core.homeVpnEffectiveProtectedProvider.value());
    }

    void runTimeTicksRecomputeNothing() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        start(world);
        Count tray(world.core.trayStateProvider);
        Count proxy(world.core.proxyStateProvider);
        Count params(world.core.updateParamsProvider);
        Count dns(world.core.autoSetSystemDnsStateProvider);
        // Call counts miss a recomputation that ends in an equal value, so the number of
        // computations is recorded as well.
        const auto before = std::array{world.core.trayStateProvider.computeCount(),
                                       world.core.proxyStateProvider.computeCount(),
                                       world.core.updateParamsProvider.computeCount()};
        // Sixty ticks follow the 1000 set by start, from 2000 up to 61000, so the run time differs
        // at each one. Traffic changes along with it, as neither may reach these providers.
        for (int tick = 2; tick <= 61; ++tick) {
            world.runtime.runTimeProvider.set(tick * 1000);
            world.runtime.totalTrafficProvider.set(Traffic{tick, tick});
            world.runtime.trafficsProvider.addTraffic(Traffic{tick, tick});
        }
        QCOMPARE((std::array{world.core.trayStateProvider.computeCount(),
                             world.core.proxyStateProvider.computeCount(),
                             world.core.updateParamsProvider.computeCount()}),
                 before);
        QCOMPARE(tray.calls + proxy.calls + params.calls + dns.calls, 0);
        // Dropping the value altogether changes the running state, which the tray and proxy states
        // do follow.
        world.runtime.runTimeProvider.set(std::nullopt);
        QCOMPARE(tray.calls, 1);
        QCOMPARE(proxy.calls, 1);
    }

    void patchChanges() {
        DerivedWorld world;
        Count tray(world.core.trayStateProvider);
        Count params(world.core.updateParamsProvider);
        const auto edit = [&](auto change) {
            world.config.patchClashConfigProvider.update([&](ClashConfig c) -> std::optional<ClashConfig> {
                change(c);
                return c;
            });
        };
        edit([](ClashConfig& c) { c.dns.ipv6 = !c.dns.ipv6; });
        edit([](ClashConfig& c) { c.socksPort = 1081; });
        QCOMPARE(params.calls, 0);
        edit([](ClashConfig& c) { c.logLevel = LogLevel::debug; });
        QCOMPARE(params.calls, 1);
        QCOMPARE(tray.calls, 0);
        edit([](ClashConfig& c) { c.tun.enable = true; });
        QVERIFY(world.core.trayStateProvider.value().tunEnable);
        // The tray shows the tun switch of the patch config; realTunEnableProvider is separate and
        // stays false when the switch is turned on here.
        QVERIFY(!world.runtime.realTunEnableProvider.value());
        QCOMPARE(tray.calls, 1);
    }

    void navigationFollowsProfilesThenGroups() {
        DerivedWorld world;
        // A width of 400 gives the mobile layout, where the proxies page can appear in the
        // navigation; at desktop widths it is left out even when there are groups.
        world.runtime.viewSizeProvider.set(Size{400, 800});
        const auto hasProxiesItem = [&] {
            for (const NavigationItem& item :
                 world.navigation.currentNavigationItemsStateProvider.value().value) {
                if (item.label == PageLabel::proxies) {
                    return true;
                }
            }
            return false;
        };
        QVERIFY(!hasProxiesItem());
        world.profiles.set({profile(1)});
        QVERIFY(hasProxiesItem());
        world.runtime.initProvider.set(true);
        // Before initialization a profile was enough to offer the page. Once initialized, groups
        // decide: the profile is still there, but no group is.
        QVERIFY(!hasProxiesItem());
        world.runtime.groupsProvider.set(reported());
        QVERIFY(hasProxiesItem());
        world.setMode(Mode::direct);
        QVERIFY(!hasProxiesItem());
        world.runtime.viewSizeProvider.set(Size{1200, 800});
        world.runtime.currentPageLabelProvider.set(PageLabel::proxies);
        // The page now current is not among the items, so the index falls back to 0 instead of a
        // negative value.
        QCOMPARE(world.navigation.navigationStateProvider.value().currentIndex, 0);
        QCOMPARE(world.navigation.overlayTopOffsetProvider.value(), 96.0);
    }

    void hotKeyBindingIgnoresOtherActions() {
        DerivedWorld world;
        auto& tun = world.navigation.getHotKeyActionProvider(HotAction::tun);
        // With no binding stored the provider still gives an action, with a null key and no
        // modifiers. Both sides go through toText, so the comparison is of their text.
        QCOMPARE(toText(tun.value()), toText(HotKeyAction{HotAction::tun, std::nullopt, {}}));
        Count count(tun);
        world.config.hotKeyActionsProvider.set({HotKeyAction{HotAction::start, 0x00070004, {}}});
        QCOMPARE(count.calls, 0);
    }

    void checkIpTrigger() {
        DerivedWorld world;
        world.config.appSettingProvider.update([](AppSettingProps s) -> std::optional<AppSettingProps> {
            s.dashboardWidgets = {DashboardWidget::networkSpeed};
            return s;
        });
        world.runtime.initProvider.set(true);
        Count count(world.core.checkIpProvider);
        world.runtime.checkIpNumProvider.set(1);
        QCOMPARE(count.calls, 1);
        QVERIFY(!world.core.checkIpProvider.value().c);
        world.config.appSettingProvider.update([](AppSettingProps s) -> std::optional<AppSettingProps> {
            s.dashboardWidgets.append(DashboardWidget::networkDetection);
            return s;
        });
        // The number stays at 1 here; adding the networkDetection widget is what makes the second
        // call.
        QCOMPARE(count.calls, 2);
        const auto trigger = world.core.checkIpProvider.value();
        QVERIFY(trigger.a && trigger.c);
    }

    void cardDelays() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        world.config.appSettingProvider.update([](AppSettingProps s) -> std::optional<AppSettingProps> {
            s.testUrl = QStringLiteral("https://app.test");
            return s;
        });
        // Auto carries a test URL of its own and resolves to HK1, so its delay is looked up as HK1
        // under that URL. JP1 is a plain node and uses the URL from the application settings.
        auto& autoCard = world.proxies.getDelayProvider(DelayQuery{QStringLiteral("Auto"), std::nullopt});
        auto& jpCard = world.proxies.getDelayProvider(DelayQuery{QStringLiteral("JP1"), std::nullopt});
        QCOMPARE(autoCard.value(), std::nullopt);
        Count autoCount(autoCard);
        Count jpCount(jpCard);
        auto& delays = world.runtime.delayDataSourceProvider;
        delays.setDelay(Delay{"HK1", "https://auto.test", 120});
        QCOMPARE(autoCard.value(), std::optional<int>(120));
        QCOMPARE(jpCount.calls, 0);
        delays.setDelay(Delay{"JP1", "https://app.test", 80});
        delays.setDelay(Delay{"HK1", "https://app.test", 50});
        // HK1 now has two delays, 120 under the URL of Auto and 50 under that of the application.
        // The Auto card keeps 120, so its count stays at 1.
        QCOMPARE(autoCount.calls, 1);
        QCOMPARE(jpCount.calls, 1);
        QCOMPARE(jpCard.value(), std::optional<int>(80));
        delays.set(DelayMap());
        QCOMPARE(jpCard.value(), std::nullopt);
        QCOMPARE(autoCard.value(), std::nullopt);
    }

    // Changes made by a listener are announced together once it returns; the cards still end up
    // with the delays of the map, also when the map was replaced in between.
    void delaysSetTogetherReachTheirCards_data() {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<std::optional<int>>("hk");
        QTest::addColumn<std::optional<int>>("jp");
        QTest::newRow("delays only") << false << std::optional<int>(50) << std::optional<int>(300);
        QTest::newRow("map replaced after a delay") << true << std::optional<int>() << std::optional<int>();
    }
    void delaysSetTogetherReachTheirCards() {
        QFETCH(bool, replaced);
        QFETCH(std::optional<int>, hk);
        QFETCH(std::optional<int>, jp);
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        // Asking for the URL with no card URL gives the one both cards use, so the delays set
        // below are recorded where they look.
        const QString url = world.proxies.realTestUrlProvider(std::nullopt).value();
        auto& hkCard = world.proxies.getDelayProvider(DelayQuery{QStringLiteral("HK1"), std::nullopt});
        auto& jpCard = world.proxies.getDelayProvider(DelayQuery{QStringLiteral("JP1"), std::nullopt});
        auto& delays = world.runtime.delayDataSourceProvider;
        delays.setDelay(Delay{"JP1", url, 300});
        QCOMPARE(jpCard.value(), std::optional<int>(300));
        Count hkCount(hkCard);
        Count jpCount(jpCard);
        Notifier<int> trigger(QStringLiteral("trigger"), [] { return 0; });
        const Subscription acting = trigger.listen([&](int) {
            delays.setDelay(Delay{"HK1", url, 50});
            if (replaced) {
                delays.set(DelayMap());
            }
        });
        trigger.set(1);
        QCOMPARE(hkCard.value(), hk);
        QCOMPARE(jpCard.value(), jp);
        // Counts follow the net change. Without replacement HK1 goes from nothing to 50 and JP1
        // keeps 300, giving 1 and 0; with it HK1 ends with nothing again and JP1 loses 300, giving
        // 0 and 1.
        QCOMPARE(hkCount.calls, hk ? 1 : 0);
        QCOMPARE(jpCount.calls, jp ? 0 : 1);
    }

    // A delay nothing watches any more is let go of with the next answers; watched again, it shows the
    // delay answered in between.
    void delaysLeaveWithTheirLastWatcher() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        const QString url = world.proxies.realTestUrlProvider(std::nullopt).value();
        auto& delays = world.runtime.delayDataSourceProvider;
        auto& hkCard = world.proxies.getDelayProvider(DelayQuery{QStringLiteral("HK1"), std::nullopt});
        auto& jpCard = world.proxies.getDelayProvider(DelayQuery{QStringLiteral("JP1"), std::nullopt});
        // Held in an optional so that the watcher can be removed and put back in the middle of the
        // test: reset destroys the Count, and emplace attaches a new one that starts from zero.
        std::optional<Count<std::optional<int>>> hkCount(std::in_place, hkCard);
        const Count jpCount(jpCard);
        QCOMPARE(delays.entryCount(), 2);
        hkCount.reset();
        delays.setDelay(Delay{"HK1", url, 70});
        // The 70 was recorded in the map without keeping an entry for HK1; the one left belongs to
        // JP1.
        QCOMPARE(delays.entryCount(), 1);
        hkCount.emplace(hkCard);
        QCOMPARE(hkCard.value(), std::optional<int>(70));
        delays.setDelay(Delay{"HK1", url, 90});
        QCOMPARE(hkCount->calls, 1);
        QCOMPARE(delays.entryCount(), 2);
    }

    void profileColumnsFollowTheCount() {
        DerivedWorld world;
        world.runtime.viewSizeProvider.set(Size{600, 800});
        Count count(world.proxies.profilesStateProvider);
        world.runtime.viewSizeProvider.set(Size{620, 800});
        // Widths 600 and 620 give an equal state, so the first resize announces nothing; 900
        // crosses to another column count and is announced once.
        QCOMPARE(count.calls, 0);
        world.runtime.viewSizeProvider.set(Size{900, 800});
        QCOMPARE(count.calls, 1);
    }

    void descriptionFollowsTheResolution() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reported());
        auto& desc = world.proxies.getProxyDescProvider(Proxy{"Auto", "URLTest", {}});
        // The Proxy handed in has no current member, so HK1 comes from the groups. That is why the
        // text follows the next report although the argument stays the same.
        QCOMPARE(desc.value(), QStringLiteral("URLTest(HK1)"));
        world.runtime.groupsProvider.set(reported(QStringLiteral("JP1")));
        QCOMPARE(desc.value(), QStringLiteral("URLTest(JP1)"));
        QCOMPARE(world.proxies.getProxyDescProvider(Proxy{"Lonely", "Selector", {}}).value(),
                 QStringLiteral("Selector"));
    }
};

QTEST_GUILESS_MAIN(TestDerivedProviders)
#include "tst_derived_providers.moc"
