/*
 * Checks how the set-up inputs of a profile are put together from the configuration, the stored
 * scripts and the added rules. FakeStorage plays the database: a test puts lists into it, and
 * SetupStateProviders reads them through the callbacks of sources(). Values are delivered
 * synchronously, so the tests read a provider right after changing a source and never wait.
 */
#include "state/setup_state_providers.h"
#include "support/derived_world.h"

#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

namespace {

// Stands in for the stored scripts and rules: lists set by the test, delivered at once.
struct FakeStorage {
    // Starts without data, which counts as not arrived yet. Even an empty list has to be set
    // before the set-up state can be computed.
    AsyncNotifier<QList<Script>> scripts{QStringLiteral("scriptsProvider"), {}, Lifetime::keepAlive};
    std::map<qint64, std::unique_ptr<AsyncNotifier<QList<Rule>>>> streams;
    QMap<qint64, QList<Rule>> rules;
    int queries = 0;

    // Creates the notifier on the first request, filled from rules, and hands out the same one
    // afterwards. An id without rules yields an empty list rather than a loading state.
    AsyncNotifier<QList<Rule>>& stream(qint64 id) {
        auto& slot = streams[id];
        if (!slot) {
            slot = std::make_unique<AsyncNotifier<QList<Rule>>>(
                QStringLiteral("addedRuleStreamProvider(%1)").arg(id), nullptr, Lifetime::keepAlive);
            slot->setData(rules.value(id));
        }
        return *slot;
    }
    // Updates both the map and the stream, so that the one-time query and the watched list agree.
    void setRules(qint64 id, QList<Rule> list) {
        rules[id] = list;
        stream(id).setData(list);
    }

    SetupSources sources() {
        // The callbacks capture this, so the storage must outlive the providers made from it. The
        // tests declare it first for that reason.
        return {scripts, [this](qint64 id) -> Provider<AsyncValue<QList<Rule>>>& { return stream(id); },
                [this](qint64 id) -> QCoro::Task<QList<Rule>> {
                    ++queries;
                    co_return QList<Rule>(rules.value(id));
                }};
    }
};

const Script script{5, QStringLiteral("tweak"), DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000)};

} // namespace

class TestSetupStateProviders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutProfile() {
        DerivedWorld world;
        FakeStorage storage;
        storage.scripts.setData({script});
        // Differs from the default, so the comparison below shows that the setting really reaches
        // the state.
        world.config.overrideDnsProvider.set(true);
        SetupStateProviders setup(world.config, world.proxies, storage.sources());
        const AsyncValue<SetupState> state = setup.setupStateProvider(std::nullopt).value();
        QVERIFY(state.data);
        QCOMPARE(toText(*state.data), toText(SetupState{.overrideDns = true, .dns = ClashConfig().dns}));
        // With no profile id there are no added rules to look up.
        QCOMPARE(storage.queries, 0);
        // The outer optional says that the lookup has finished, the inner one that no script has
        // this id.
        const auto unknown = setup.scriptProvider(99).value();
        QVERIFY(unknown.data && !*unknown.data);
    }

    void profileInputsFollowTheirSources() {
        DerivedWorld world;
        FakeStorage storage;
        storage.scripts.setData({script});
        const Rule first{1, QStringLiteral("DOMAIN,a.test,DIRECT"), QStringLiteral("a0")};
        storage.setRules(7, {first});
        Profile profile;
        profile.id = 7;
        profile.scriptId = 5;
        // The last 999 microseconds are cut off, not rounded up: the state holds milliseconds
        // ending in 123, not 124.
        profile.lastUpdateDate = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'123'999);
        world.profiles.set({profile});
        world.config.currentProfileIdProvider.set(7);
        SetupStateProviders setup(world.config, world.proxies, storage.sources());
        auto& current = setup.currentSetupStateProvider;
        Count count(current);
        QVERIFY(current.value());
        QCOMPARE(current.value()->profileLastUpdateDate, std::optional<qint64>(1'700'000'000'123));
        QCOMPARE(current.value()->script, std::optional<Script>(script));
        QCOMPARE(current.value()->addedRules, QList<Rule>{first});
        // A new added rule is delivered by the watched query: the inputs are computed again.
        const Rule second{2, QStringLiteral("MATCH,Proxy"), QStringLiteral("a1")};
        storage.setRules(7, {first, second});
        QCOMPARE(current.value()->addedRules, (QList<Rule>{first, second}));
        // Taken after the rule change, so that just the notifications caused by the next update
        // would show.
        const int calls = count.calls;
        // Another section of the patch reaches nothing.
        world.config.patchClashConfigProvider.update([](ClashConfig c) -> std::optional<ClashConfig> {
            c.logLevel = LogLevel::debug;
            return c;
        });
        QCOMPARE(count.calls, calls);
        // A failed script list is the member's error; the current state keeps its last inputs.
        storage.scripts.setError(std::make_exception_ptr(std::runtime_error("unreadable")));
        QVERIFY(setup.setupStateProvider(7).value().hasError());
        QCOMPARE(current.value()->addedRules, (QList<Rule>{first, second}));
    }

    void anotherProfileIsNullUntilComputed() {
        DerivedWorld world;
        FakeStorage storage;
        Profile profile;
        profile.id = 8;
        world.profiles.set({profile});
        world.config.currentProfileIdProvider.set(8);
        SetupStateProviders setup(world.config, world.proxies, storage.sources());
        // The scripts have not arrived yet: nothing to compare with.
        QCOMPARE(setup.currentSetupStateProvider.value(), std::nullopt);
        // An empty list is enough: what counts is that the scripts have arrived.
        storage.scripts.setData({});
        QCOMPARE(setup.currentSetupStateProvider.value()->profileId, std::optional<qint64>(8));
    }
};

QTEST_GUILESS_MAIN(TestSetupStateProviders)
#include "tst_setup_state_providers.moc"
