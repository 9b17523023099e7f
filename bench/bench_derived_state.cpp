// The derived values on the hot paths of the proxies view: the per-card delay fan-out of a "test all",
// rebuilding the shown groups after the core reports new selections, and the search per keystroke.
#include "state/derived/proxies_view.h"
#include "support/derived_world.h"

#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

// `groups` Selector groups of `members` nodes each, named as subscriptions name them.
QList<Group> reportedGroups(int groups, int members, int selection = 0) {
    QList<Group> out;
    for (int g = 0; g < groups; ++g) {
        Group group{.type = GroupType::Selector, .hidden = false, .name = QStringLiteral("Group %1").arg(g)};
        for (int m = 0; m < members; ++m) {
            group.all.append(
                Proxy{QStringLiteral("HK %1 | IEPL %2x").arg(m, 4, 10, QChar(u'0')).arg(m % 7 + 1),
                      QStringLiteral("Vmess"), std::nullopt});
        }
        group.now = group.all[(selection + g) % members].name;
        out.append(group);
    }
    return out;
}

// 3,000 cards watch their delay (none with the argument 0: the cost of recording the delays alone); a
// "test all" then reports one delay per node.
void BM_DelayFanout(benchmark::State& state) {
    const int nodes = 3000;
    const int cards = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        test::DerivedWorld world;
        const QList<Group> groups = reportedGroups(1, nodes);
        world.runtime.groupsProvider.set(groups);
        std::vector<Subscription> watching;
        int notified = 0;
        for (const Proxy& proxy : groups[0].all.first(cards)) {
            auto& card = world.derived.proxies.getDelayProvider(DelayQuery{proxy.name, std::nullopt});
            watching.push_back(card.listen([&notified](const std::optional<int>&) { ++notified; }));
        }
        const QString url = world.derived.proxies.realTestUrlProvider(std::nullopt).value();
        state.ResumeTiming();
        for (int i = 0; i < nodes; ++i) {
            world.runtime.delayDataSourceProvider.setDelay(Delay{groups[0].all[i].name, url, 100 + i % 400});
        }
        state.PauseTiming();
        if (notified != cards) {
            state.SkipWithError("every card should hear of its own delay once");
        }
        watching.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DelayFanout)->Arg(0)->Arg(3000)->Unit(benchmark::kMillisecond);

// The core reports a new selection in every one of 50 groups of 3,000 members: the shown groups are
// rebuilt and compared; their watchers hear nothing.
void BM_ShownGroups(benchmark::State& state) {
    test::DerivedWorld world;
    world.runtime.groupsProvider.set(reportedGroups(50, int(state.range(0))));
    auto& shown = world.derived.proxies.currentGroupsStateProvider;
    int notified = 0;
    Subscription watching = shown.listen([&notified](const GroupsState&) { ++notified; });
    QList<QList<Group>> reports{reportedGroups(50, int(state.range(0)), 1),
                                reportedGroups(50, int(state.range(0)), 2)};
    int turn = 0;
    for (auto _ : state) {
        world.runtime.groupsProvider.set(reports[turn++ % 2]);
        benchmark::DoNotOptimize(shown.value());
    }
    if (notified != 0) {
        state.SkipWithError("a selection change must not reach the shown groups' watchers");
    }
}
BENCHMARK(BM_ShownGroups)->Arg(3000)->Unit(benchmark::kMillisecond);

// One keystroke of the search over 50 groups of 3,000 members (names lower-cased once per change of
// the groups, not per keystroke).
void BM_FilterQuery(benchmark::State& state) {
    const GroupsState groups = shownGroups(reportedGroups(50, int(state.range(0))), Mode::rule);
    const SearchNames names = searchNamesOf(groups);
    const QList<QString> keystrokes{QStringLiteral("h"), QStringLiteral("hk"), QStringLiteral("hk 0"),
                                    QStringLiteral("hk 01"), QStringLiteral("iepl 3")};
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(filterGroups(groups, names, keystrokes[turn++ % keystrokes.size()]));
    }
}
BENCHMARK(BM_FilterQuery)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
