// Groups built from the core's report: which entries are groups, their members, the sort orders and the
// delay of nested groups, cyclic selections included; the facade's getProxiesGroups over a scripted core.

#include "core/compute_groups.h"
#include "core/controller/core_controller.h"
#include "support/json_quotes.h"
#include "support/scripted_core_link.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using test::q;

namespace {

// Reports are written with single quotes and pass through q before parsing, which spares the C++
// strings an escape at every JSON quote.
json::value report(const QByteArray& text) {
    return parseJson(q(text));
}

QStringList groupNames(const QList<Group>& groups) {
    QStringList out;
    for (const Group& group : groups) {
        out << group.name;
    }
    return out;
}

QStringList memberNames(const Group& group) {
    QStringList out;
    for (const Proxy& proxy : group.all) {
        out << proxy.name;
    }
    return out;
}

// The test URL used for groups that name none of their own. Delays are filed by URL, so a delay
// stored under another address is not found for such a group. The .invalid domain is reserved and
// never resolves.
const QString kUrl = QStringLiteral("https://test.invalid/204");

// A selector "S" over five proxies a..e.
json::value fiveProxies() {
    return report("{'proxies':{"
                  "'S':{'name':'S','type':'Selector','all':['a','b','c','d','e']},"
                  "'a':{'name':'a','type':'Shadowsocks'},'b':{'name':'b','type':'Shadowsocks'},"
                  "'c':{'name':'c','type':'Shadowsocks'},'d':{'name':'d','type':'Shadowsocks'},"
                  "'e':{'name':'e','type':'Shadowsocks'}},"
                  "'all':['S','a','b','c','d','e']}");
}

// An entry without a value is inserted as it is, so a proxy can be present in the map and still
// count as untested.
DelayMap delays(const QString& url, const QList<std::pair<QString, std::optional<int>>>& entries) {
    OrderedMap<QString, std::optional<int>> byName;
    for (const auto& [name, delay] : entries) {
        byName.insert(name, delay);
    }
    return DelayMap{{url, byName}};
}

} // namespace

class TestComputeGroups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order comes from the outer 'all' list, not from the 'proxies' object, so Auto precedes
    // GLOBAL. Entries are dropped in three ways: 'low' because its type is matched with case,
    // 'gone' because a member has no entry of its own, and 'absent' because a listed name has
    // none.
    void onlyGroupTypesInCoreOrder() {
        const ComputeGroupsState state{
            report("{'proxies':{"
                   "'GLOBAL':{'name':'GLOBAL','type':'Selector','all':['Auto','p1']},"
                   "'Auto':{'name':'Auto','type':'URLTest','all':['p1','gone','p2'],'hidden':true},"
                   "'low':{'name':'low','type':'selector','all':['p1']},"
                   "'p1':{'name':'p1','type':'Shadowsocks'},'p2':{'name':'p2','type':'Trojan'}},"
                   "'all':['Auto','low','p1','GLOBAL','p2','absent']}"),
            ProxiesSortType::none,
            {},
            {},
            kUrl};
        const QList<Group> groups = toGroups(state);
        QCOMPARE(groupNames(groups), (QStringList{"Auto", "GLOBAL"}));
        QVERIFY(groups[0].isHidden());
        QCOMPARE(groups[0].type, GroupType::URLTest);
        QCOMPARE(memberNames(groups[0]), (QStringList{"p1", "p2"}));
        QCOMPARE(groups[0].all[1].type, QStringLiteral("Trojan"));
        QCOMPARE(memberNames(groups[1]), (QStringList{"Auto", "p1"}));
        // A group that is a member of another group appears there as a plain proxy whose type is
        // the group's type as text.
        QCOMPARE(groups[1].all[0].type, QStringLiteral("URLTest"));
    }

    void emptyReportGivesNoGroups() {
        // Only the report is given; the sort, maps and URL keep their defaults.
        QVERIFY(toGroups(ComputeGroupsState{report("{'proxies':{},'all':[]}")}).isEmpty());
    }

    void groupWithoutMembers() {
        // The group has no 'all' key at all. It must still be listed, with no members, and sorting
        // by delay must cope with the empty list.
        const ComputeGroupsState state{report("{'proxies':{'S':{'name':'S','type':'Relay'}},'all':['S']}"),
                                       ProxiesSortType::delay,
                                       {},
                                       {},
                                       kUrl};
        const QList<Group> groups = toGroups(state);
        QCOMPARE(groups.size(), 1);
        QVERIFY(groups[0].all.isEmpty());
    }

    void sortOrders_data() {
        QTest::addColumn<ProxiesSortType>("sortType");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none keeps the core's order")
            << ProxiesSortType::none << QStringList{"a", "b", "c", "d", "e"};
        // a=120, b=0, c=-1, d=35, e untested (no entry): tested ascending, untested, then failed.
        QTest::newRow("delay") << ProxiesSortType::delay << QStringList{"d", "a", "b", "e", "c"};
    }
    // A delay of 0 is no measured time: b comes after a with its 120 instead of leading the list.
    // It shares the untested place with e, which has no value, and c with -1 ends the list.
    void sortOrders() {
        QFETCH(ProxiesSortType, sortType);
        QFETCH(QStringList, expected);
        const ComputeGroupsState state{
            fiveProxies(),
            sortType,
            delays(kUrl, {{"a", 120}, {"b", 0}, {"c", -1}, {"d", 35}, {"e", std::nullopt}}),
            {},
            kUrl};
        const QList<Group> groups = toGroups(state);
        QCOMPARE(memberNames(groups[0]), expected);
    }

    void nameSortComparesCodeUnits() {
        const ComputeGroupsState state{
            report("{'proxies':{'S':{'name':'S','type':'Selector','all':['b','a','B','Ä']},"
                   "'a':{'name':'a','type':'Direct'},'b':{'name':'b','type':'Direct'},"
                   "'B':{'name':'B','type':'Direct'},'Ä':{'name':'Ä','type':'Direct'}},'all':['S']}"),
            ProxiesSortType::name,
            {},
            {},
            kUrl};
        // The code units are B 0x42, a 0x61, b 0x62 and Ä 0xC4. A comparison that ignored case or
        // followed a locale would put a first.
        QCOMPARE(memberNames(toGroups(state)[0]), (QStringList{"B", "a", "b", "Ä"}));
    }

    // A member that is a group sorts by the proxy it leads to, under the innermost group's test URL.
    void nestedGroupSortsByItsLeaf() {
        const QString inner = QStringLiteral("https://inner.invalid/");
        const ComputeGroupsState state{report("{'proxies':{"
                                              "'Top':{'name':'Top','type':'Selector','all':['x','Fast']},"
                                              "'Fast':{'name':'Fast','type':'URLTest','all':['y','z'],'now':'"
                                              "z','testUrl':'https://inner.invalid/'},"
                                              "'x':{'name':'x','type':'Direct'},'y':{'name':'y','type':'"
                                              "Direct'},'z':{'name':'z','type':'Direct'}},"
                                              "'all':['Top','Fast']}"),
                                       ProxiesSortType::delay,
                                       DelayMap{},
                                       {{"Fast", "y"}},
                                       kUrl};
        // The delays are added to a copy of the constant state, and their values are chosen so
        // that a wrong lookup shows. Reading z under the default URL would give Fast 900 and place
        // it after x with 50; the right lookup gives 10 and places it before.
        auto withDelays = state;
        withDelays.delayMap = DelayMap{{kUrl, {{"x", 50}, {"z", 900}}}, {inner, {{"z", 10}, {"y", 5}}}};
        const QList<Group> groups = toGroups(withDelays);
        // Fast resolves to its `now` z (the stored "y" does not count for a URLTest), delay 10 at its URL.
        QCOMPARE(memberNames(groups[0]), (QStringList{"Fast", "x"}));
        // The order alone would also hold if Fast were resolved to y with 5, so the state is
        // compared too: it must be the 10 of z.
        QCOMPARE(computeProxyDelayState(withDelays.delayMap, groups, "Fast", withDelays.selectedMap, kUrl),
                 (DelayState{10, true}));
        // Inside Fast its members are compared at its own test URL, where y has 5 and z has 10.
        QCOMPARE(memberNames(groups[1]), (QStringList{"y", "z"}));
    }

    // The sort's keys, made once per name, agree with each member's own delay state: nested groups with
    // their own, blank or no test URL, a chain of selections and plain proxies met in several groups.
    void delaySortAgreesWithEachMembersDelayState() {
        // Auto's own URL holds different delays for c and d than the default one, so a key looked
        // up under the wrong URL changes the order.
        const QString own = QStringLiteral("https://own.invalid/");
        const ComputeGroupsState state{
            report(
                "{'proxies':{"
                "'GLOBAL':{'name':'GLOBAL','type':'Selector','all':['Main','Auto','Blank','a','b','c','d']},"
                "'Main':{'name':'Main','type':'Selector','all':['Auto','Blank','a','b']},"
                "'Auto':{'name':'Auto','type':'URLTest','all':['c','d'],'now':'d',"
                "'testUrl':'https://own.invalid/'},"
                "'Blank':{'name':'Blank','type':'Selector','all':['Auto','c'],'testUrl':'  '},"
                "'a':{'name':'a','type':'Direct'},'b':{'name':'b','type':'Direct'},"
                "'c':{'name':'c','type':'Direct'},'d':{'name':'d','type':'Direct'}},"
                "'all':['GLOBAL','Main','Auto','Blank','a','b','c','d']}"),
            ProxiesSortType::delay,
            DelayMap{{kUrl, {{"a", 300}, {"b", -1}, {"c", 40}, {"d", 0}, {"Blank", 5}}},
                     {own, {{"c", 900}, {"d", 20}}}},
            {{"GLOBAL", "Main"}, {"Main", "Blank"}, {"Blank", "Auto"}},
            kUrl};
        // The selections form the chain GLOBAL, Main, Blank, Auto, and Auto's `now` is d. The 5
        // stored for Blank under the default URL must not be used, because Blank leads on to
        // another proxy.
        const QList<Group> groups = toGroups(state);
        for (const Group& group : groups) {
            // The URL rule for a group's members: its own URL if that is not blank, otherwise the
            // default. Blank's two spaces therefore count as no URL.
            const QString url = group.testUrl && !group.testUrl->trimmed().isEmpty() ? *group.testUrl : kUrl;
            QList<DelayState> keys;
            for (const Proxy& member : group.all) {
                // Each key is worked out afresh for one member, independently of the keys the sort
                // made for itself, so a wrong reuse of a key between groups shows up as a pair out
                // of order.
                keys << computeProxyDelayState(state.delayMap, groups, member.name, state.selectedMap, url);
            }
            // Comparing neighbours is enough, as the order carries over from pair to pair. Equal
            // keys are allowed, since several members may lead to the same proxy.
            for (qsizetype i = 1; i < keys.size(); ++i) {
                QVERIFY2(compareTo(keys[i - 1], keys[i]) <= 0, qPrintable(group.name));
            }
        }
        // Main, Auto and Blank all lead to d, measured at Auto's own URL: 20.
        QCOMPARE(memberNames(groups[0]), (QStringList{"Main", "Auto", "Blank", "c", "a", "d", "b"}));
    }

    // The group is built by hand with neither a current proxy nor a stored selection. With nothing
    // to follow, the delay is looked up under the group's own name, which gives 77.
    void selectorWithoutSelectionResolvesToItself() {
        const QList<Group> groups{Group{GroupType::Selector, {}, std::nullopt, {}, {}, {}, "S"}};
        const DelayMap map{{kUrl, {{"S", 77}}}};
        QCOMPARE(computeProxyDelayState(map, groups, "S", {}, kUrl), (DelayState{77, true}));
    }

    // Stale selections pointing back at a group already on the way end the walk instead of looping.
    void cyclicSelectionsEnd() {
        const ComputeGroupsState state{
            report("{'proxies':{"
                   "'A':{'name':'A','type':'Selector','all':['B','p']},"
                   "'B':{'name':'B','type':'Selector','all':['A','q']},"
                   "'p':{'name':'p','type':'Direct'},'q':{'name':'q','type':'Direct'}},"
                   "'all':['A','B']}"),
            ProxiesSortType::delay,
            delays(kUrl, {{"p", 20}, {"q", 30}}),
            {{"A", "B"}, {"B", "A"}},
            kUrl};
        const QList<Group> groups = toGroups(state);
        QCOMPARE(memberNames(groups[0]), (QStringList{"p", "B"}));
        QCOMPARE(memberNames(groups[1]), (QStringList{"q", "A"}));
    }

    void facadeBuildsFromTheReport() {
        test::ScriptedCoreLink link;
        CoreController core(link);
        link.reply(ActionMethod::getProxies, fiveProxies());
        // Only e has a delay, so it moves from last place to first. This shows that the delay map
        // and the sort type given to the facade reach the sorting.
        const QList<Group> groups =
            test::await(core.getProxiesGroups(kUrl, delays(kUrl, {{"e", 1}}), {}, ProxiesSortType::delay));
        QCOMPARE(groupNames(groups), QStringList{"S"});
        QCOMPARE(memberNames(groups[0]).first(), QStringLiteral("e"));
        // One request to the core is enough, since the report carries groups and proxies together.
        QCOMPARE(link.sent.size(), 1);
        QCOMPARE(link.sent[0].method, ActionMethod::getProxies);
    }

    // No reply is scripted for getProxies. The caller must get an empty list, not an exception.
    void facadeWithoutReplyGivesNoGroups() {
        test::ScriptedCoreLink link;
        CoreController core(link);
        QVERIFY(test::await(core.getProxiesGroups(kUrl, {}, {}, ProxiesSortType::name)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestComputeGroups)
#include "tst_compute_groups.moc"
