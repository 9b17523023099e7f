/*
 * Checks the functions that turn the groups reported by the core into what the proxies page shows:
 * visible groups, search results, effective selections, descriptions, delays and column counts.
 * Tests on groups start from the same reportedGroups list and pass it on together with a mode, a
 * query or a stored map. Delay lookup runs the longest chain: the proxy is resolved first, then
 * the URL is chosen, and both together pick the delay.
 */
#include "state/derived/proxies_view.h"

#include <QTest>

using namespace nelmo;

namespace {

// hidden is optional because a missing mark is a case of its own: callers can pass nullopt for it,
// while leaving the argument out gives an explicit false.
Group groupOf(QString name, GroupType type, QList<Proxy> members, std::optional<bool> hidden = false,
              std::optional<QString> now = {}, std::optional<QString> testUrl = {}) {
    return {.type = type,
            .all = std::move(members),
            .now = std::move(now),
            .hidden = hidden,
            .testUrl = std::move(testUrl),
            .name = std::move(name)};
}

Proxy proxyNode(QString name) {
    return {std::move(name), QStringLiteral("Shadowsocks"), {}};
}

// As the core reports them: GLOBAL first, then the main selector, a hidden group, one without a mark,
// and a URLTest group with its own test URL.
QList<Group> reportedGroups() {
    // Tests reach into this list by position, 0 for GLOBAL, 1 for Proxy and 4 for Auto, so the
    // order must hold. The choice hk-02 also stands twice, in Auto and in its entry under Proxy.
    return {groupOf("GLOBAL", GroupType::Selector, {{"Proxy", "Selector", "Auto"}, proxyNode("DIRECT")},
                    false, "Proxy"),
            groupOf("Proxy", GroupType::Selector,
                    {{"Auto", "URLTest", "hk-02"}, proxyNode("HK 01"), proxyNode("JP 01")}, false, "Auto"),
            groupOf("Hidden", GroupType::Selector, {proxyNode("HK 01")}, true),
            groupOf("Unmarked", GroupType::Selector, {proxyNode("HK 01")}, std::nullopt),
            groupOf("Auto", GroupType::URLTest, {proxyNode("hk-02"), proxyNode("US 01")}, false, "hk-02",
                    "https://probe.test/auto")};
}

QList<QString> names(const GroupsState& state) {
    QList<QString> out;
    for (const Group& g : state.value) {
        out.append(g.name);
    }
    return out;
}

} // namespace

class TestProxiesView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownGroupsByMode_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QList<QString>>("expected");
        QTest::newRow("direct") << Mode::direct << QList<QString>{};
        // A group without a hidden mark is shown; only an explicit mark hides it.
        QTest::newRow("rule") << Mode::rule << QList<QString>{"Proxy", "Unmarked", "Auto"};
        // GLOBAL is left out even in global mode, so both modes show the same groups.
        QTest::newRow("global") << Mode::global << QList<QString>{"Proxy", "Unmarked", "Auto"};
    }
    void shownGroupsByMode() {
        QFETCH(Mode, mode);
        QFETCH(QList<QString>, expected);
        QCOMPARE(names(shownGroups(withoutSelections(reportedGroups()), mode)), expected);
    }

    void selectionChangeLeavesShownGroupsEqual() {
        QList<Group> changed = reportedGroups();
        changed[4].now = QStringLiteral("US 01");
        // The choice is changed in both places that hold it, since withoutSelections has to clear
        // the one on the member as well as the one on the group.
        changed[1].all[0].now = QStringLiteral("US 01");
        QVERIFY(shownGroups(withoutSelections(changed), Mode::rule) ==
                shownGroups(withoutSelections(reportedGroups()), Mode::rule));
        changed[4].all.removeLast();
        QVERIFY(shownGroups(withoutSelections(changed), Mode::rule) !=
                shownGroups(withoutSelections(reportedGroups()), Mode::rule));
    }

    void filter_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<QString>>("groups");
        QTest::addColumn<QList<QString>>("members");
        QTest::newRow("empty") << "" << QList<QString>{"Proxy", "Unmarked", "Auto"}
                               << QList<QString>{"Auto", "HK 01", "JP 01", "HK 01", "hk-02", "US 01"};
        // Case is ignored, so hk finds HK 01 and hk-02. The entry Auto under Proxy is not found
        // although its current choice is hk-02: the search looks at member names.
        QTest::newRow("hk") << "hk" << QList<QString>{"Proxy", "Unmarked", "Auto"}
                            << QList<QString>{"HK 01", "HK 01", "hk-02"};
        QTest::newRow("upper case query") << "HK-" << QList<QString>{"Auto"} << QList<QString>{"hk-02"};
        QTest::newRow("leading blank") << " 01" << QList<QString>{"Proxy", "Unmarked", "Auto"}
                                       << QList<QString>{"HK 01", "JP 01", "HK 01", "US 01"};
        QTest::newRow("blank not trimmed") << " hk" << QList<QString>{} << QList<QString>{};
        QTest::newRow("group names not searched") << "proxy" << QList<QString>{} << QList<QString>{};
    }
    void filter() {
        QFETCH(QString, query);
        QFETCH(QList<QString>, groups);
        QFETCH(QList<QString>, members);
        const GroupsState shown = shownGroups(reportedGroups(), Mode::rule);
        const GroupsState filtered = filterGroups(shown, searchNamesOf(shown), query);
        QCOMPARE(names(filtered), groups);
        // Members are joined in group order, so one list checks order and repeats; HK 01 can
        // appear once for Proxy and once for Unmarked.
        QList<QString> found;
        for (const Group& g : filtered.value) {
            for (const Proxy& p : g.all) {
                found.append(p.name);
            }
        }
        QCOMPARE(found, members);
    }

    void selectedMap_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("withMainSelector");
        QTest::addColumn<QString>("global");
        QTest::newRow("rule keeps the stored entry") << Mode::rule << true << "DIRECT";
        QTest::newRow("global points at the main selector") << Mode::global << true << "Proxy";
        QTest::newRow("global without a selector keeps it") << Mode::global << false << "DIRECT";
    }
    void selectedMap() {
        QFETCH(Mode, mode);
        QFETCH(bool, withMainSelector);
        QFETCH(QString, global);
        QList<Group> groups = reportedGroups();
        if (!withMainSelector) {
            // What remains is GLOBAL and the URLTest group Auto. With no Selector besides GLOBAL
            // there is nothing to point at, so the stored DIRECT survives.
            groups = {groups[0], groups[4]};
        }
        const OrderedMap<QString, QString> stored{{"GLOBAL", "DIRECT"}, {"Proxy", "JP 01"}};
        const auto selected = effectiveSelectedMap(stored, mode, groups);
        QCOMPARE(selected.value("GLOBAL"), global);
        QCOMPARE(selected.value("Proxy"), QStringLiteral("JP 01"));
        QCOMPARE(stored.value("GLOBAL"), QStringLiteral("DIRECT"));
    }

    void selectedMapWithoutProfile() {
        QCOMPARE(toText(effectiveSelectedMap({}, Mode::global, reportedGroups())),
                 QStringLiteral("{GLOBAL: Proxy}"));
        QVERIFY(effectiveSelectedMap({}, Mode::rule, reportedGroups()).isEmpty());
    }

    void mainSelector() {
        // Of the four Selector groups GLOBAL is passed over and Proxy is the first after it.
        // GLOBAL is the fallback, for a list with no other Selector as well as for an empty one.
        QCOMPARE(mainSelectorName(reportedGroups()), QStringLiteral("Proxy"));
        QCOMPARE(mainSelectorName({reportedGroups()[0], reportedGroups()[4]}), QStringLiteral("GLOBAL"));
        QCOMPARE(mainSelectorName({}), QStringLiteral("GLOBAL"));
    }

    void proxyDescription_data() {
        QTest::addColumn<Proxy>("proxy");
        QTest::addColumn<QString>("expected");
        QTest::newRow("node") << proxyNode("HK 01") << "Shadowsocks";
        QTest::newRow("Selector type but no group") << Proxy{"Lonely", "Selector", {}} << "Selector";
        QTest::newRow("group resolving to a node") << Proxy{"Auto", "URLTest", {}} << "URLTest(hk-02)";
        QTest::newRow("group resolving to no name") << Proxy{"", "Selector", {}} << "Selector(*)";
    }
    void proxyDescription() {
        QFETCH(Proxy, proxy);
        QFETCH(QString, expected);
        QList<Group> groups = reportedGroups();
        // This group has no name, members or choice, so it resolves to an empty name, which the
        // last row expects to be shown as an asterisk.
        groups.append(groupOf("", GroupType::Selector, {}));
        std::optional<SelectedProxyState> resolved;
        // Resolution is tried when the type is a group type and a group of that name exists. For
        // Lonely the second condition fails, resolved stays empty and the bare type is expected.
        if (isGroupTypeName(proxy.type) && getGroup(groups, proxy.name)) {
            resolved = computeRealSelectedProxyState(proxy.name, groups, {});
        }
        QCOMPARE(proxyDesc(proxy, resolved), expected);
    }

    void realTestUrl_data() {
        QTest::addColumn<std::optional<QString>>("given");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("expected");
        QTest::newRow("given, trimmed") << std::optional<QString>(" https://a.test ") << "https://app.test"
                                        << "https://a.test";
        QTest::newRow("absent") << std::optional<QString>() << " https://app.test "
                                << "https://app.test";
        QTest::newRow("blank") << std::optional<QString>("   ") << "https://app.test"
                               << "https://app.test";
        QTest::newRow("both blank") << std::optional<QString>("  ") << " "
                                    << "";
    }
    void realTestUrl() {
        QFETCH(std::optional<QString>, given);
        QFETCH(QString, app);
        QFETCH(QString, expected);
        // The test method of the same name hides the free function, so the namespace has to be
        // written out.
        QCOMPARE(nelmo::realTestUrl(given, app), expected);
    }

    void delayLookup_data() {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<std::optional<QString>>("cardUrl");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("group with its own URL")
            << "Auto" << std::optional<QString>() << std::optional<int>(120);
        QTest::newRow("plain node, application URL")
            << "JP 01" << std::optional<QString>() << std::optional<int>(80);
        QTest::newRow("plain node, given URL")
            << "JP 01" << std::optional<QString>("https://given.test") << std::optional<int>(300);
        // US 01 does have an entry, but one without a number, and it reads the same as no entry.
        QTest::newRow("nothing recorded") << "US 01" << std::optional<QString>() << std::optional<int>();
        QTest::newRow("URL never tested")
            << "JP 01" << std::optional<QString>("https://other.test") << std::optional<int>();
    }
    void delayLookup() {
        QFETCH(QString, proxy);
        QFETCH(std::optional<QString>, cardUrl);
        QFETCH(std::optional<int>, expected);
        DelayMap delays;
        // Values such as 999 and 5 are decoys. Auto resolves to hk-02 and carries its own URL, so
        // it must give 120 from this map and not 5 from the next; JP 01 must give 80, not 999.
        delays.insert("https://probe.test/auto", {{"hk-02", 120}, {"JP 01", 999}});
        delays.insert("https://app.test", {{"JP 01", 80}, {"hk-02", 5}, {"US 01", std::nullopt}});
        delays.insert("https://given.test", {{"JP 01", 300}});
        const auto resolved = computeRealSelectedProxyState(proxy, reportedGroups(), {});
        const QString url = delayTestUrl(resolved, nelmo::realTestUrl(cardUrl, "https://app.test"));
        QCOMPARE(delayOf(delays, url, resolved.proxyName), expected);
    }

    void proxiesColumns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<ProxiesLayout>("layout");
        QTest::addColumn<int>("expected");
        // The standard rows fit the width divided by 250 and rounded up: 499 gives 2, 501 gives 3,
        // 1000 gives 4 and 1001 gives 5.
        QTest::newRow("499 standard") << 499.0 << ProxiesLayout::standard << 2;
        QTest::newRow("501 standard") << 501.0 << ProxiesLayout::standard << 3;
        QTest::newRow("1000 standard") << 1000.0 << ProxiesLayout::standard << 4;
        QTest::newRow("1001 standard") << 1001.0 << ProxiesLayout::standard << 5;
        // These two rows fit a base of at least 2 columns, whatever the division gives, with one
        // fewer for loose and one more for tight: 2 - 1 = 1 and 2 + 1 = 3.
        QTest::newRow("100 loose") << 100.0 << ProxiesLayout::loose << 1;
        QTest::newRow("0 tight") << 0.0 << ProxiesLayout::tight << 3;
    }
    void proxiesColumns() {
        QFETCH(double, width);
        QFETCH(ProxiesLayout, layout);
        QFETCH(int, expected);
        QCOMPARE(nelmo::proxiesColumns(width, layout), expected);
    }

    void profilesColumns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("expected");
        // The rows fit the width divided by 280 and rounded down, but at least 1: 839 / 280 is
        // just under 3 and gives 2, 840 gives 3, and -300 gives 1.
        QTest::newRow("279") << 279.0 << 1;
        QTest::newRow("560") << 560.0 << 2;
        QTest::newRow("839") << 839.0 << 2;
        QTest::newRow("840") << 840.0 << 3;
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("negative") << -300.0 << 1;
    }
    void profilesColumns() {
        QFETCH(double, width);
        QFETCH(int, expected);
        QCOMPARE(nelmo::profilesColumns(width), expected);
    }
};

QTEST_GUILESS_MAIN(TestProxiesView)
#include "tst_proxies_view.moc"
