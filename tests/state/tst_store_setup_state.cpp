/*
 * Runs a real Store on a temporary database and checks that an added rule written beforehand
 * arrives in the current set-up state of its profile.
 */
#include "state/store.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

// The set-up inputs of a profile as the store computes them from the database.
class TestStoreSetupState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addedRulesComeFromTheDatabase() {
        QTemporaryDir dir;
        Database database(dir.filePath(QStringLiteral("database.sqlite")));
        Profile profile;
        profile.id = 7;
        profile.label = QStringLiteral("Home");
        await(database.profilesDao().setAll({profile}));
        const Rule rule{1, QStringLiteral("DOMAIN,a.test,DIRECT"), std::nullopt};
        // Written before the store exists, so the rule can reach the state just by being read from
        // the database.
        await(database.rulesDao().putProfileAddedRule(7, rule));
        {
            // The store lives in an inner block: it and the subscription are gone before the
            // database is closed below.
            Store store(StoreServices{.database = [&database]() -> Database& { return database; }},
                        buildConfigOverrides(Config()));
            store.currentProfileIdProvider.set(7);
            Subscription watching = store.currentSetupStateProvider.listen([](const auto&) {});
            // The reads end on the event loop, so the state may be null or still without the rule
            // at first.
            QVERIFY(waitUntil([&] {
                const auto state = store.currentSetupStateProvider.value();
                return state && state->addedRules.size() == 1;
            }));
            QCOMPARE(store.currentSetupStateProvider.value()->addedRules[0].value, rule.value);
            QCOMPARE(store.currentSetupStateProvider.value()->profileId, std::optional<qint64>(7));
        }
        await(database.close());
    }
};

QTEST_GUILESS_MAIN(TestStoreSetupState)
#include "tst_store_setup_state.moc"
