// The proxies screen's C++ side under a large subscription: a "test all" of 3,000 nodes answered at
// once reaching the cards of the shown group, and the region keys of a group page's names.
#include "qt_benchmark_main.h"
#include "support/derived_world.h"
#include "ui/proxies/proxy_group_cards.h"
#include "ui/proxies/region_names.h"

using namespace nelmo;

namespace {

// Builds the one group both card benchmarks show. The number in each name keeps the names
// distinct, which matters because delays are recorded by proxy name: two equal names would share
// one answer.
Group reportedGroup(int members) {
    Group group{.type = GroupType::Selector, .hidden = false, .name = QStringLiteral("Proxy")};
    for (int m = 0; m < members; ++m) {
        group.all.append(
            Proxy{QStringLiteral("[JP] Tokyo %1").arg(m), QStringLiteral("Vmess"), std::nullopt});
    }
    // Needs at least one member, since `first()` must not be called on an empty list.
    group.now = group.all.first().name;
    return group;
}

// Every member's answer recorded, the rows they changed told once the event loop turns.
void BM_DelayAnswersReachTheCards(benchmark::State& state) {
    const int members = int(state.range(0));
    for (auto _ : state) {
        // Only the recording of the delays and their delivery to the model are timed; building the
        // world, filling the model and checking the count run with the clock stopped.
        state.PauseTiming();
        test::DerivedWorld world;
        const Group group = reportedGroup(members);
        world.runtime.groupsProvider.set({group});
        ProxyCardsModel model;
        ProxyGroupCards cards(world.derived.proxies, model);
        cards.show(group);
        // The group sets no test URL of its own, so the answers are recorded under the one from
        // the settings.
        const QString url = world.config.appSettingProvider.value().testUrl;
        int changedRows = 0;
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&changedRows](const QModelIndex& top, const QModelIndex& bottom) {
                             // Both ends of the range are included, hence the + 1: one signal for
                             // rows 0 to 2999 adds 3,000, as do 3,000 signals of one row each.
                             changedRows += bottom.row() - top.row() + 1;
                         });
        state.ResumeTiming();
        for (const Proxy& proxy : group.all) {
            world.runtime.delayDataSourceProvider.setDelay(Delay{proxy.name, url, 120});
        }
        // Delivers the calls queued for the model at once, as no event loop runs here. It belongs
        // to the timed part, because the rows are told of their change only in this step.
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        state.PauseTiming();
        // An exact match is asked for, so a row told twice fails the run as a missed one does.
        if (changedRows != members) {
            state.SkipWithError("a delay did not reach its row");
            break;
        }
        // The clock must run again before the iteration ends, as the next one begins by pausing
        // it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DelayAnswersReachTheCards)->Arg(3000)->Unit(benchmark::kMillisecond);

// Showing a group of that many members: rows, descriptions and one delay watch each.
void BM_ShowGroup(benchmark::State& state) {
    test::DerivedWorld world;
    const Group group = reportedGroup(int(state.range(0)));
    world.runtime.groupsProvider.set({group});
    for (auto _ : state) {
        // Made anew in each iteration, so their construction and destruction are timed too, while
        // the world and its group are shared.
        ProxyCardsModel model;
        ProxyGroupCards cards(world.derived.proxies, model);
        cards.show(group);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ShowGroup)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_RegionKeys(benchmark::State& state) {
    QList<QString> names;
    for (int i = 0; i < 10000; ++i) {
        // Four shapes in equal parts, 2,500 each: a bracketed code, a flag before the city, a name
        // followed by an ideographic space, and a plain word with no region in it.
        switch (i % 4) {
        case 0:
            names.append(QStringLiteral("[US] Los Angeles %1").arg(i));
            break;
        case 1:
            names.append(QStringLiteral("🇯🇵 東京 %1").arg(i));
            break;
        case 2:
            names.append(QString::fromUtf16(u"香港\u3000%1").arg(i));
            break;
        default:
            names.append(QStringLiteral("Premium"));
            break;
        }
    }
    for (auto _ : state) {
        for (const QString& name : names) {
            benchmark::DoNotOptimize(extractRegionKey(name));
            benchmark::DoNotOptimize(extractCityName(name));
        }
    }
}
BENCHMARK(BM_RegionKeys)->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_BENCHMARK_MAIN()
