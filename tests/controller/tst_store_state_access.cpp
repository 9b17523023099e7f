// The controller's access to a real state container over a temporary database.

#include "controller/store_state_access.h"
#include "models/log.h"
#include "state/store.h"
#include "storage/database/conversions.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "storage/database/tables.h"
#include "support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

namespace {

// The id of the one row that init() stores. The tests that need it as the current profile select
// it themselves.
constexpr qint64 kStoredProfileId = 7;

Profile storedProfile() {
    Profile profile;
    profile.id = kStoredProfileId;
    profile.label = QStringLiteral("Home");
    // The stored choice is "b", so a test can tell it from the "a" that a group reports as its own
    // selection.
    profile.selectedMap.insert(QStringLiteral("Proxy"), QStringLiteral("b"));
    return profile;
}

Group group(GroupType type, const QString& name) {
    Group g;
    g.type = type;
    g.name = name;
    return g;
}

} // namespace

// Three layers are built on one another: the database file, the store that reads it and the access
// object under test. The members are declared in that order, so each layer is destroyed before the
// one it uses.
class TestStoreStateAccess : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<StoreStateAccess> m_access;

    Store& store() { return *m_store; }
    StateAccess& access() { return *m_access; }

private Q_SLOTS:
    void init() {
        // The temporary folder lasts for the whole class, so the old file is deleted to give each
        // test an empty database.
        QFile::remove(m_dir.filePath(QStringLiteral("database.sqlite")));
        m_database = std::make_unique<Database>(m_dir.filePath(QStringLiteral("database.sqlite")));
        // Written before the store exists, so the row is already there when the store first reads
        // the profiles.
        await(m_database->profilesDao().setAll({storedProfile()}));
        // The store receives a function that returns the database by reference; ownership stays
        // with m_database, which must therefore outlive the store.
        m_store =
            std::make_unique<Store>(StoreServices{.database = [this]() -> Database& { return *m_database; }},
                                    buildAppStateOverrides(AppState()));
        m_access = std::make_unique<StoreStateAccess>(*m_store);
    }
    void cleanup() {
        // Taken down in the reverse order of init(). The database is closed, and the closing
        // awaited, once nothing that uses it is left.
        m_access.reset();
        m_store.reset();
        await(m_database->close());
        m_database.reset();
    }

    // The set-up inputs are computed from the database: the read waits for them.
    void setupStateWaitsForTheStoredRules() {
        const Rule rule{1, QStringLiteral("DOMAIN,a.test,DIRECT"), std::nullopt};
        await(m_database->rulesDao().putProfileAddedRule(kStoredProfileId, rule));
        // The profile list is empty at first and fills from the database later, hence the wait
        // that follows. The returned handle is kept in a variable for the rest of the test.
        auto profiles = store().profilesProvider.listen([](const QList<Profile>&) {});
        QVERIFY(waitUntil([&] { return !store().profilesProvider.value().isEmpty(); }));

        // There is deliberately no wait for the rules here: setupState itself must not answer
        // before they have been read.
        const SetupState state = await(access().setupState(kStoredProfileId));
        QCOMPARE(state.profileId, std::optional<qint64>(kStoredProfileId));
        QCOMPARE(state.addedRules.size(), 1);
        QCOMPARE(state.addedRules[0].value, rule.value);

        // Without a profile id the result has no rules, although the database holds one for
        // profile 7.
        const SetupState none = await(access().setupState(std::nullopt));
        QCOMPARE(none.profileId, std::optional<qint64>());
        QVERIFY(none.addedRules.isEmpty());
    }

    // The current profile's selections go to the core, GLOBAL pointed at the main selector in global
    // mode, with the test URL of the settings.
    void setupParamsCarrySelectionsAndTestUrl_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("global");
        QTest::newRow("rule") << Mode::rule << QString();
        QTest::newRow("global") << Mode::global << QStringLiteral("Main");
    }
    void setupParamsCarrySelectionsAndTestUrl() {
        QFETCH(Mode, mode);
        QFETCH(QString, global);
        auto profiles = store().profilesProvider.listen([](const QList<Profile>&) {});
        QVERIFY(waitUntil([&] { return !store().profilesProvider.value().isEmpty(); }));
        store().currentProfileIdProvider.set(kStoredProfileId);
        // Settings are changed by taking a copy, editing it and setting it back; editing the copy
        // alone would leave the store as it was.
        AppSettingProps setting = store().appSettingProvider.value();
        setting.testUrl = QStringLiteral("http://127.0.0.1/generate_204");
        store().appSettingProvider.set(setting);
        ClashConfig patch = access().patchClashConfig();
        patch.mode = mode;
        access().setPatchClashConfig(patch);
        // Auto stands before Main but is of type URLTest, and GLOBAL is a selector itself. The
        // expected "Main" is thus the first selector other than GLOBAL, not simply the next group.
        access().setGroups({group(GroupType::Selector, QStringLiteral("GLOBAL")),
                            group(GroupType::URLTest, QStringLiteral("Auto")),
                            group(GroupType::Selector, QStringLiteral("Main"))});

        const SetupParams params = access().setupParams();
        QCOMPARE(params.testUrl, setting.testUrl);
        QCOMPARE(params.selectedMap.value(QStringLiteral("Proxy")), QStringLiteral("b"));
        // In rule mode the map has no choice for GLOBAL, and value() then gives an empty string.
        QCOMPARE(params.selectedMap.value(QStringLiteral("GLOBAL")), global);
    }

    // Pruning counts every script the list does not hold as an orphan: the read waits for the stored list.
    void scriptsWaitForTheStoredList() {
        Script script;
        script.id = 9;
        script.label = QStringLiteral("tidy");
        await(put<ScriptsTable>(*m_database, toCompanion(script)));
        // Confirms that the list is still loading when the read begins; otherwise the test would
        // not show that scripts() waits.
        QVERIFY(store().scriptsProvider.value().isLoading());
        const QList<Script> scripts = await(access().scripts());
        QCOMPARE(scripts.size(), 1);
        QCOMPARE(scripts[0].id, script.id);
    }

    // A profile switch: no delays, and logs and requests start again keeping at most 500.
    void profileSwitchStartsTheRunRecordsAfresh() {
        // Puts something into each record first, so that the empty checks after the reset mean
        // something.
        for (int i = 0; i < 3; ++i) {
            store().logsProvider.addLog(Log::app(QStringLiteral("line %1").arg(i)));
            store().requestsProvider.addRequest(TrackerInfo());
        }
        store().delayDataSourceProvider.setDelay(Delay{QStringLiteral("a"), QStringLiteral("u"), 20});

        access().resetRunRecords();

        QVERIFY(store().delayDataSourceProvider.value().isEmpty());
        QVERIFY(store().requestsProvider.value().isEmpty());
        QVERIFY(store().logsProvider.value().isEmpty());
        for (int i = 0; i < 600; ++i) {
            store().logsProvider.addLog(Log::app(QStringLiteral("line %1").arg(i)));
            store().requestsProvider.addRequest(TrackerInfo());
        }
        QCOMPARE(store().logsProvider.value().size(), 500);
        QCOMPARE(store().requestsProvider.value().size(), 500);
        QCOMPARE(store().logsProvider.value()[0].payload, QStringLiteral("line 100"));
    }

    // A stored profile shows at once as the current one and reaches its row.
    void putProfileShowsAtOnceAndIsStored() {
        auto profiles = store().profilesProvider.listen([](const QList<Profile>&) {});
        QVERIFY(waitUntil([&] { return !store().profilesProvider.value().isEmpty(); }));
        store().currentProfileIdProvider.set(kStoredProfileId);
        // Dereferencing needs a current profile, so the list must be loaded and the id selected
        // before this line.
        Profile changed = *access().currentProfile();
        changed.currentGroupName = QStringLiteral("Main");

        await(access().putProfile(changed));

        // Checked without waiting, because the new value must be visible as soon as putProfile has
        // finished.
        QCOMPARE(access().currentProfile()->currentGroupName, QStringLiteral("Main"));
        // The row is polled for, since the write may land later. A size of 1 shows that the
        // existing row was replaced and no second one added.
        QVERIFY(waitUntil([&] {
            const QList<Profile> rows = await(m_database->profilesDao().all().get());
            return rows.size() == 1 && rows[0].currentGroupName == QStringLiteral("Main");
        }));
    }

    // The run time is what makes the proxy count as started; each check request counts once.
    void runTimeAndCheckRequests() {
        QVERIFY(!access().isStart());
        // Any run time marks the proxy as started, and nullopt marks it as stopped; there is no
        // separate flag to set.
        access().setRunTime(1500);
        QVERIFY(access().isStart());
        access().setRunTime(std::nullopt);
        QVERIFY(!access().isStart());

        access().addCheckIp();
        access().addCheckIp();
        QCOMPARE(store().checkIpNumProvider.value(), 2);
    }

    // The sort counter answers its value before the bump.
    void sortCounterAnswersTheValueBeforeTheBump() {
        // Starting from 0, the first call returns 0 and leaves 1 in the store, and the second
        // returns that 1.
        QCOMPARE(access().addSortNum(), 0);
        QCOMPARE(store().sortNumProvider.value(), 1);
        QCOMPARE(access().addSortNum(), 1);
    }

    // The groups the proxies view lists: none in direct mode; a group's shown selection follows the
    // profile's choice, none for an unknown group.
    void shownGroupsAndSelections() {
        auto profiles = store().profilesProvider.listen([](const QList<Profile>&) {});
        QVERIFY(waitUntil([&] { return !store().profilesProvider.value().isEmpty(); }));
        store().currentProfileIdProvider.set(kStoredProfileId);
        Group proxy = group(GroupType::Selector, QStringLiteral("Proxy"));
        // The group reports "a" while the profile chose "b"; the shown selection must be "b".
        proxy.now = QStringLiteral("a");
        access().setGroups({proxy, group(GroupType::Selector, QStringLiteral("Main"))});

        QCOMPARE(store().currentGroupsStateProvider.value().value.size(), 2);
        QCOMPARE(access().selectedProxyName(QStringLiteral("Proxy")),
                 std::optional<QString>(QStringLiteral("b")));
        QCOMPARE(access().selectedProxyName(QStringLiteral("Gone")), std::nullopt);
        ClashConfig patch = access().patchClashConfig();
        patch.mode = Mode::direct;
        access().setPatchClashConfig(patch);
        // The list of shown groups is derived from the mode, so it is empty right after the change
        // although the groups themselves were not removed.
        QVERIFY(store().currentGroupsStateProvider.value().value.isEmpty());
        QCOMPARE(access().config().patchClashConfig.mode, Mode::direct);
    }

    void delayResultsReachTheDelayMap() {
        access().setDelay(Delay{QStringLiteral("a"), QStringLiteral("http://127.0.0.1/t"), 42});
        // The delays are kept per test URL and then per proxy name, so the same proxy can have a
        // different result for each URL.
        QCOMPARE(access().delayMap().value(QStringLiteral("http://127.0.0.1/t")).value(QStringLiteral("a")),
                 std::optional<int>(42));
    }

    void trafficAndLoading() {
        access().addTraffic(Traffic{Number(1), Number(2)});
        access().addTraffic(Traffic{Number(3), Number(4)});
        QCOMPARE(store().trafficsProvider.value().size(), 2);
        access().clearTraffics();
        QVERIFY(store().trafficsProvider.value().isEmpty());

        access().startLoading(LoadingTag::proxies);
        QVERIFY(store().loadingProvider(LoadingTag::proxies).value());
        // Each tag has its own loading state: starting proxies must leave profiles untouched.
        QVERIFY(!store().loadingProvider(LoadingTag::profiles).value());
    }
};

QTEST_GUILESS_MAIN(TestStoreStateAccess)
#include "tst_store_state_access.moc"
