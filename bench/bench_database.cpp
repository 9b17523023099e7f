// The database paths that run on every set-up or restore: a profile's effective rules and the restore of
// many rules with their links in one batch. Both are timed from the main thread, the hop to the worker
// included.
#include "models/profile.h"
#include "qt_benchmark_main.h"
#include "storage/database/batch.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace nelmo;

namespace {

constexpr qint64 kProfileId = 1;

// One link per rule, in the same order; a link names its rule by ruleId.
struct Data {
    QList<Rule> rules;
    QList<ProfileRuleLink> links;
};

// Rules added to one profile, a tenth of them global, each with an order key.
Data rulesOfAProfile(int count) {
    Data data;
    for (int i = 0; i < count; ++i) {
        const qint64 id = 1000 + i;
        data.rules.append(
            Rule{.id = id, .value = QStringLiteral("DOMAIN-SUFFIX,site%1.example,Proxy").arg(i)});
        // Padding to six digits makes text order equal numeric order: 42 gives a000042, which
        // sorts before a000100. This holds up to 999,999.
        const QString key = QStringLiteral("a%1").arg(i, 6, 10, QChar(u'0'));
        // Each tenth rule, starting with the first, gets a link without a profile or scene, which
        // makes it global. For 10,000 rules that is 1,000 global links and 9,000 added to the
        // profile.
        data.links.append(i % 10 == 0 ? ProfileRuleLink{.ruleId = id, .order = key}
                                      : ProfileRuleLink{.profileId = kProfileId,
                                                        .ruleId = id,
                                                        .scene = RuleScene::added,
                                                        .order = key});
    }
    return data;
}

Profile theProfile() {
    Profile profile;
    profile.id = kProfileId;
    profile.autoUpdateDuration = std::chrono::hours(24);
    return profile;
}

void restore(Database& database, const Data& data) {
    Batch batch;
    // The profile goes into the batch ahead of the links that carry its id.
    ProfilesDao::setAllWithBatch(batch, {theProfile()});
    RulesDao::restoreWithBatch(batch, data.rules, data.links);
    // Blocks until the worker has run the whole batch, so a caller's clock covers the hop there
    // and back as well as the writes.
    database.submitWrite<void>([batch](Connection& connection) { batch.run(connection); }).waitForFinished();
}

void BM_AllAddedRules(benchmark::State& state) {
    QTemporaryDir dir;
    Database database(dir.filePath(QStringLiteral("database.sqlite")));
    restore(database, rulesOfAProfile(int(state.range(0))));
    // Built once outside the timed loop; each submit runs the same query again.
    const Query<Rule> query = database.rulesDao().allAddedRules(kProfileId);
    for (auto _ : state) {
        // result() waits for the worker and hands over the rows, and DoNotOptimize keeps the
        // compiler from dropping the unused value.
        benchmark::DoNotOptimize(query.submit().result());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllAddedRules)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Restore(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("database.sqlite"));
    const Data data = rulesOfAProfile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Every restore must start from an empty database, or the same ids would meet the rows of
        // the iteration before. On the first pass there is no file, and the failed removal does no
        // harm.
        QFile::remove(path);
        auto database = std::make_unique<Database>(path);
        // A read that does nothing, waited for while the clock is paused, keeps the work that
        // precedes a first read out of the measured restore.
        database->submitRead<int>([](Connection&) { return 0; }).waitForFinished();
        state.ResumeTiming();
        restore(*database, data);
    }
    // Counts rules only, so the reported rate is rules per second although each rule also brings a
    // link.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Restore)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_BENCHMARK_MAIN()
