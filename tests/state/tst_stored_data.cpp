/*
 * Checks the store's lists of profiles, scripts, rules and disabled rule ids against a real
 * database. A change shows in the list at once, is written in the background, and is then
 * confirmed by the watched query reading the tables again. The tests therefore look at three
 * moments: right after the call, after the write, and after the late deliveries of the query.
 * init() gives each test a new database file with profile 7 and a new Store, and cleanup() takes
 * them down in the reverse order.
 */
#include "common/common_print.h"
#include "common/indexing.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "models/log.h"
#include "state/store.h"
#include "storage/database/database_test_support.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "support/record_ids.h"
#include "support/wait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

namespace {

constexpr qint64 P = 7;

// The text is derived from the id: rule(3) holds "DOMAIN,r3.com,DIRECT". Without an order the rule
// is keyless.
Rule rule(qint64 id, std::optional<QString> order = std::nullopt) {
    return {.id = id, .value = QStringLiteral("DOMAIN,r%1.com,DIRECT").arg(id), .order = std::move(order)};
}

Script makeScript(qint64 id, const QString& label) {
    Script s;
    s.id = id;
    s.label = label;
    return s;
}

} // namespace

class TestStoredData : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Store> m_store;
    QStringList m_messages;

    Database& db() { return *m_database; }
    Store& store() { return *m_store; }

    // Runs the event loop until the value has settled on what the database holds.
    template <class Read, class Expected>
    void settle(Read read, const Expected& expected) {
        // The value is read anew on each pass, so read must be a callable and not a value taken
        // beforehand.
        QVERIFY(waitUntil([&] { return read() == expected; }));
    }
    // Whether any write reaches the database while the loop runs for a moment.
    bool anyWrite(const std::function<void()>& act) {
        // The spy is connected before the action, so a write that ends within the call is counted
        // too.
        QSignalSpy writes(m_database.get(), &Database::tablesChanged);
        act();
        // The condition is never true, so this simply runs the event loop for 200 ms. The tests
        // below use the same form to let late deliveries come in.
        waitUntil([] { return false; }, 200);
        return !writes.isEmpty();
    }
    // Stores the rules as links of profile 7, one write after the other. The key is set in a
    // second step, which keyless rules skip.
    void storeRules(const QList<Rule>& rules) {
        for (const Rule& each : rules) {
            await(db().rulesDao().putProfileAddedRule(P, each));
            if (each.order) {
                await(db().rulesDao().orderProfileAddedRule(P, *each.order, each.id));
            }
        }
    }
    // Reads the key from the link table itself, past the lists of the store. A NULL key and a
    // missing row both come back as an empty string. The profile and the scene are not part of the
    // condition, so the rule should have a single link.
    QString storedKey(qint64 ruleId) {
        return column(db(),
                      "SELECT \"order\" FROM profile_rule_mapping WHERE rule_id = " + std::to_string(ruleId))
            .value(0);
    }
    ProfileAddedRules& added() { return store().profileAddedRulesProvider(P); }
    QList<qint64> addedIds() { return idsOf(added().items()); }

private Q_SLOTS:
    // The test of the failed write compares the message shown with the current localization, so
    // one has to be loaded.
    void initTestCase() { AppLocalizations::load(*LocaleId::fromText(QStringLiteral("en"))); }

    void init() {
        // The directory is shared by all tests of the class, so the file left by the previous one
        // has to go first.
        QFile::remove(m_dir.filePath(QStringLiteral("database.sqlite")));
        m_database = std::make_unique<Database>(m_dir.filePath(QStringLiteral("database.sqlite")));
        await(db().profilesDao().setAll({profile(P)}));
        m_messages.clear();
        // Made last, because the database callback dereferences m_database.
        m_store = std::make_unique<Store>(
            StoreServices{.database = [this]() -> Database& { return db(); },
                          .showMessage = [this](const QString& text) { m_messages << text; }},
            buildAppStateOverrides(AppState()));
    }
    void cleanup() {
        // The store goes first, while the database its callback returns still exists. Closing is
        // awaited before the object is destroyed.
        m_store.reset();
        await(m_database->close());
        m_database.reset();
    }

    void profilesFollowTheQueryAndPutAtOnce() {
        auto watch = store().profilesProvider.listen([](const QList<Profile>&) {});
        settle([&] { return idsOf(store().profilesProvider.value()); }, QList<qint64>{P});

        Profile second = profile(8);
        // The same label as the stored profile, to make put() choose another one.
        second.label = profile(P).label;
        store().profilesProvider.put(second);
        QCOMPARE(idsOf(store().profilesProvider.value()), (QList<qint64>{P, 8}));
        // Read without running the event loop: the label is already made distinct in the list
        // shown, and the same text must then reach the table.
        const QString distinct = store().profilesProvider.value()[1].label;
        QVERIFY(distinct != profile(P).label);
        settle([&] { return column(db(), "SELECT label FROM profiles WHERE id = 8"); },
               QStringList{distinct});

        // Same id as a listed profile, so put() replaces the entry where it stands instead of
        // adding one.
        Profile renamed = profile(P);
        renamed.label = QStringLiteral("renamed");
        store().profilesProvider.put(renamed);
        QCOMPARE(idsOf(store().profilesProvider.value()), (QList<qint64>{P, 8}));
        QCOMPARE(store().profilesProvider.value()[0].label, QStringLiteral("renamed"));
    }

    void unknownIdsChangeAndWriteNothing() {
        auto watch = store().profilesProvider.listen([](const QList<Profile>&) {});
        settle([&] { return store().profilesProvider.value().size(); }, 1);
        QVERIFY(!anyWrite(
            [&] { store().profilesProvider.updateProfile(99, [](const Profile& p) { return p; }); }));
        QCOMPARE(idsOf(store().profilesProvider.value()), QList<qint64>{P});

        auto scripts = store().scriptsProvider.listen([](const AsyncValue<QList<Script>>&) {});
        // Waits for the first load, so that del() searches a loaded list and not one that is empty
        // because it is still loading.
        settle([&] { return store().scriptsProvider.value().isLoading(); }, false);
        QVERIFY(!anyWrite([&] { store().scriptsProvider.del(99); }));

        store().profilesProvider.del(99);
        QCOMPARE(idsOf(store().profilesProvider.value()), QList<qint64>{P});
    }

    void reorderWritesOnlyMovedProfiles() {
        await(db().profilesDao().setAll({profile(P), profile(8), profile(9)}));
        auto watch = store().profilesProvider.listen([](const QList<Profile>&) {});
        settle([&] { return store().profilesProvider.value().size(); }, 3);
        // The list exactly as stored: each profile already has its position, so reordering must
        // not cause a write.
        const QList<Profile> inPlace = store().profilesProvider.value();
        QVERIFY(!anyWrite([&] { store().profilesProvider.reorder(inPlace); }));

        // The new positions count from 0 in the order given: 9 gets 0, 7 gets 1 and 8 gets 2. The
        // query below sorts by id, hence 7:1, 8:2, 9:0.
        store().profilesProvider.setAndReorder({profile(9), profile(P), profile(8)});
        settle([&] { return column(db(), "SELECT id || ':' || \"order\" FROM profiles ORDER BY id"); },
               QStringList{QStringLiteral("7:1"), QStringLiteral("8:2"), QStringLiteral("9:0")});
        settle([&] { return idsOf(store().profilesProvider.value()); }, (QList<qint64>{9, P, 8}));
    }

    void scriptsPutAndExactLabels() {
        auto& scripts = store().scriptsProvider;
        QVERIFY(scripts.items().isEmpty()); // still loading: an empty list
        // A put during loading must not be lost: the script shows at once, and the row is in the
        // table later.
        scripts.put(makeScript(1, QStringLiteral("Work")));
        QCOMPARE(idsOf(scripts.items()), QList<qint64>{1});
        // Labels are compared as they are: neither case nor surrounding spaces are evened out.
        QVERIFY(scripts.isExits(QStringLiteral("Work")));
        QVERIFY(!scripts.isExits(QStringLiteral("work")));
        QVERIFY(!scripts.isExits(QStringLiteral(" Work")));
        auto watch = scripts.listen([](const AsyncValue<QList<Script>>&) {});
        settle([&] { return column(db(), "SELECT label FROM scripts"); },
               QStringList{QStringLiteral("Work")});
    }

    void disabledIdsKeepTheirPlace() {
        // The rules are stored first because a link to a missing rule breaks the foreign key.
        await(db().rulesDao().put(rule(1)));
        await(db().rulesDao().put(rule(2)));
        auto& disabled = store().profileDisabledRuleIdsProvider(P);
        auto watch = disabled.listen([](const AsyncValue<QList<qint64>>&) {});
        // A new id goes to the front, so putting 1 and then 2 shows 2, 1. Putting 1 again neither
        // moves nor doubles it, and deleting the absent 3 changes nothing.
        disabled.put(1);
        disabled.put(2);
        QCOMPARE(disabled.items(), (QList<qint64>{2, 1}));
        disabled.put(1);
        QCOMPARE(disabled.items(), (QList<qint64>{2, 1}));
        disabled.del(3);
        QCOMPARE(disabled.items(), (QList<qint64>{2, 1}));
        settle(
            [&] {
                // The link id is made of profile, rule and scene, as in 7_1_disabled, so the two
                // ids give exactly two rows.
                return column(db(),
                              "SELECT id FROM profile_rule_mapping WHERE scene = 'disabled' ORDER BY id");
            },
            (QStringList{QStringLiteral("7_1_disabled"), QStringLiteral("7_2_disabled")}));
    }

    // The stored list keeps a new rule where it is shown at once: first, above keyed and keyless rules.
    void newRulesShowFirstAndStayThere_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::addColumn<bool>("keyed");
        // Larger keys stand first: rule 1 with "a1" is above rule 2 with "a0". The new rule 3 has
        // to get a key above "a1" to stay on top.
        QTest::newRow("among keyed rules") << QStringList{"a1", "a0"} << QList<qint64>{3, 1, 2} << true;
        // The empty string stands for no key. Keyed rules come before keyless ones, so rule 3
        // needs a key here as well.
        QTest::newRow("over keyed and keyless rules")
            << QStringList{"a0", ""} << QList<qint64>{3, 1, 2} << true;
        // Without keys the list stands newest first.
        QTest::newRow("among keyless rules") << QStringList{"", ""} << QList<qint64>{3, 2, 1} << false;
    }
    void newRulesShowFirstAndStayThere() {
        QFETCH(QStringList, keys);
        QFETCH(QList<qint64>, shown);
        QFETCH(bool, keyed);
        storeRules({rule(1, keys[0].isEmpty() ? std::nullopt : std::optional(keys[0])),
                    rule(2, keys[1].isEmpty() ? std::nullopt : std::optional(keys[1]))});
        auto watch = added().listen([](const AsyncValue<QList<Rule>>&) {});
        settle([&] { return added().items().size(); }, 2);
        // Kept and awaited later, so that the next line sees the list before the event loop has
        // run for the write.
        auto put = added().put(rule(3));
        QCOMPARE(addedIds().first(), 3);
        await(std::move(put));
        // The list read again after the write.
        QVERIFY(waitUntil([&] { return added().items().first().order.has_value() == keyed; }));
        // A further delivery could still move the rule, so the order is checked after a pause.
        waitUntil([] { return false; }, 100);
        QCOMPARE(addedIds(), shown);
        if (keyed) {
            // The first key is the largest one stored before, and a plain string comparison gives
            // the order of the list.
            QVERIFY(storedKey(3) > keys[0]);
        }
    }

    void aNewGlobalRuleShowsFirst() {
        auto& global = store().globalRulesProvider;
        auto globalWatch = global.listen([](const AsyncValue<QList<Rule>>&) {});
        // Not awaited at first, for the same reason as above: the rule has to show before its
        // write is done.
        auto putGlobal = global.put(rule(10));
        QCOMPARE(idsOf(global.items()), QList<qint64>{10});
        await(std::move(putGlobal));
        settle([&] { return idsOf(global.items()); }, QList<qint64>{10});
    }

    void anEditKeepsTheRulesPlace() {
        storeRules(
            {rule(1, QStringLiteral("a2")), rule(2, QStringLiteral("a1")), rule(3, QStringLiteral("a0"))});
        auto watch = added().listen([](const AsyncValue<QList<Rule>>&) {});
        settle([&] { return addedIds(); }, (QList<qint64>{1, 2, 3}));
        // Made anew, without an order. If put() stored the rule as given, the key "a1" would be
        // lost and the rule would leave the middle.
        Rule edited = rule(2);
        edited.value = QStringLiteral("DOMAIN,edited.com,REJECT");
        await(added().put(edited));
        QCOMPARE(addedIds(), (QList<qint64>{1, 2, 3}));
        // The list may show the edit before the query has read it back, so the pause after this
        // gives that read a chance to disturb the order.
        QVERIFY(waitUntil([&] { return added().items()[1].value == edited.value; }));
        waitUntil([] { return false; }, 100);
        QCOMPARE(addedIds(), (QList<qint64>{1, 2, 3}));
        QCOMPARE(storedKey(2), QStringLiteral("a1"));
    }

    // Nothing has read the list yet, so only the stored link knows the rule's place.
    void anEditBeforeTheListLoadsKeepsTheRulesPlace() {
        storeRules(
            {rule(1, QStringLiteral("a2")), rule(2, QStringLiteral("a1")), rule(3, QStringLiteral("a0"))});
        // Reading the value also shows the state the test needs: the list cannot supply the old
        // key yet.
        QVERIFY(added().value().isLoading());
        Rule edited = rule(2);
        edited.value = QStringLiteral("DOMAIN,edited.com,REJECT");
        await(added().put(edited));
        QCOMPARE(storedKey(2), QStringLiteral("a1"));
        // The list's first read may have been on its way before the edit: wait for the edited text.
        auto watch = added().listen([](const AsyncValue<QList<Rule>>&) {});
        // The size is checked before the index is used, since the list is empty while it loads.
        settle([&] { return added().items().size() == 3 ? added().items()[1].value : QString(); },
               edited.value);
        QCOMPARE(addedIds(), (QList<qint64>{1, 2, 3}));
    }

    // Rules 1, 2 and 3 hold "a2", "a1" and "a0", shown in that order. The new index names a gap in
    // the list as it was before the move: 0 to 2 puts rule 1 between "a1" and "a0", which gives
    // "a0V". At the ends one neighbour is missing: the top gives "a3", above "a2", and the bottom
    // gives "Zz", below "a0".
    void orderStoresAKeyBetweenTheNeighbours_data() {
        QTest::addColumn<int>("oldIndex");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::addColumn<qint64>("moved");
        QTest::addColumn<QString>("key");
        QTest::newRow("up to the top")
            << 2 << 0 << QList<qint64>{3, 1, 2} << qint64(3) << QStringLiteral("a3");
        QTest::newRow("one down") << 0 << 2 << QList<qint64>{2, 1, 3} << qint64(1) << QStringLiteral("a0V");
        QTest::newRow("to the bottom")
            << 0 << 3 << QList<qint64>{2, 3, 1} << qint64(1) << QStringLiteral("Zz");
        // Between its neighbours' keys "a0" and "a2".
        const QString between = indexing::generateKeyBetween(QStringLiteral("a0"), QStringLiteral("a2"));
        // Gaps 1 and 2 are the two sides of rule 2 itself, so both leave it where it is. It still
        // gets a new key, made from its neighbours without its own "a1".
        QTest::newRow("in place") << 1 << 1 << QList<qint64>{1, 2, 3} << qint64(2) << between;
        QTest::newRow("in place, next gap") << 1 << 2 << QList<qint64>{1, 2, 3} << qint64(2) << between;
    }
    void orderStoresAKeyBetweenTheNeighbours() {
        QFETCH(int, oldIndex);
        QFETCH(int, newIndex);
        QFETCH(QList<qint64>, shown);
        QFETCH(qint64, moved);
        QFETCH(QString, key);
        storeRules(
            {rule(1, QStringLiteral("a2")), rule(2, QStringLiteral("a1")), rule(3, QStringLiteral("a0"))});
        auto watch = added().listen([](const AsyncValue<QList<Rule>>&) {});
        settle([&] { return addedIds(); }, (QList<qint64>{1, 2, 3}));
        // The list is compared while the write is still held, then the stored key, and at last the
        // list read back from the database.
        auto move = added().order(oldIndex, newIndex);
        QCOMPARE(addedIds(), shown);
        await(std::move(move));
        QCOMPARE(storedKey(moved), key);
        settle([&] { return addedIds(); }, shown);
    }

    void movesAmongRulesWithoutKeysLandWhereTheyShow() {
        // With no keys stored there is nothing to make a key between, so the move has to give keys
        // to other rules too.
        storeRules({rule(1), rule(2), rule(3), rule(4)});
        auto watch = added().listen([](const AsyncValue<QList<Rule>>&) {});
        settle([&] { return addedIds().size(); }, 4);
        const QList<qint64> before = addedIds();
        QList<qint64> expected = before;
        // QList::move takes the final index, while order() takes the gap before removal. Moving
        // down from 0 to gap 3 therefore ends at index 2. For the move up from 3 to 0 below, both
        // numbers are the same.
        expected.move(0, 2);
        await(added().order(0, 3));
        QCOMPARE(addedIds(), expected);
        waitUntil([] { return false; }, 100);
        settle([&] { return addedIds(); }, expected);
        // A second move works between distinct keys.
        expected.move(3, 0);
        await(added().order(3, 0));
        settle([&] { return addedIds(); }, expected);
        const QStringList keys =
            column(db(), "SELECT \"order\" FROM profile_rule_mapping ORDER BY \"order\"");
        // Keyless rows would all read as an empty string and collapse in the set, so four entries
        // mean that each rule has a key of its own.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 4);
    }

    // Older stored data may give two neighbours one key; the move between them is stored all the same.
    void movesBetweenEqualKeysLandWhereTheyShow() {
        storeRules(
            {rule(1, QStringLiteral("a1")), rule(2, QStringLiteral("a1")), rule(3, QStringLiteral("a0"))});
        auto watch = added().listen([](const AsyncValue<QList<Rule>>&) {});
        settle([&] { return addedIds().size(); }, 3);
        // Taken from the list shown, since the order of the two rules with equal keys is not fixed
        // here. What is certain is that rule 3 with "a0" is last.
        QList<qint64> expected = addedIds();
        QCOMPARE(expected.last(), 3);
        expected.move(2, 1);
        // Puts rule 3 between the two rules with "a1". No key lies between equal ones, so at least
        // one of them has to change as well, which the three distinct keys below confirm.
        await(added().order(2, 1));
        QCOMPARE(addedIds(), expected);
        waitUntil([] { return false; }, 100);
        settle([&] { return addedIds(); }, expected);
        const QStringList keys = column(db(), "SELECT \"order\" FROM profile_rule_mapping");
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 3);
    }

    void moveOutsideTheListChangesNothing() {
        storeRules({rule(1, QStringLiteral("a1")), rule(2, QStringLiteral("a0"))});
        auto watch = added().listen([](const AsyncValue<QList<Rule>>&) {});
        settle([&] { return addedIds(); }, (QList<qint64>{1, 2}));
        // Two rules have the indexes 0 and 1 and the gaps 0 to 2, so gap 3 and rule 2 are both out
        // of range. The exception comes from the call itself, without awaiting the task, and
        // before the list is touched.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, added().order(0, 3));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, added().order(2, 0));
        QCOMPARE(addedIds(), (QList<qint64>{1, 2}));
    }

    void aFailedWriteIsReportedAndTheStoredValueComesBack() {
        QStringList warnings;
        // The callback refers to a local list, so it has to be detached before the test ends.
        commonPrint().attach([&](const QString& line, LogLevel level) {
            if (level == LogLevel::warning) {
                warnings << line;
            }
        });
        auto& disabled = store().profileDisabledRuleIdsProvider(P);
        // What the watchers were shown, in order: the failed write may end before put() returns.
        QList<QList<qint64>> shown;
        auto watch = disabled.listen([&](const AsyncValue<QList<qint64>>& value) {
            if (value.data) {
                shown.append(*value.data);
            }
        });
        // The first load must be over before shown is cleared below, or its empty list would be
        // taken for the first reaction to put().
        settle([&] { return disabled.value().isLoading(); }, false);
        // Makes SQLite refuse the insert for rule 404, while other links could still be written.
        execute(db(), "CREATE TRIGGER refuse BEFORE INSERT ON profile_rule_mapping WHEN NEW.rule_id = 404 "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        shown.clear();
        disabled.put(404);
        settle([&] { return disabled.items(); }, QList<qint64>());
        QVERIFY(!shown.isEmpty());
        // The id was shown at first and then taken back once the write had failed.
        QCOMPARE(shown.first(), QList<qint64>{404});
        QCOMPARE(shown.last(), QList<qint64>());
        commonPrint().attach({});
        // One failure gives one line in the log and one message to the user, not one for each
        // delivery.
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].contains(QStringLiteral("disabled rules write failed")));
        QCOMPARE(m_messages, QStringList{AppLocalizations::current().errorGeneric()});
    }

    // The query started by the first write's commit reads before the second write: its delivery must
    // not take the second row away again.
    void aRowAddedWhileTheQueryReadsStaysShown() {
        auto& scripts = store().scriptsProvider;
        QList<QList<qint64>> shown;
        auto watch = scripts.listen([&](const AsyncValue<QList<Script>>& value) {
            if (value.data) {
                shown.append(idsOf(*value.data));
            }
        });
        settle([&] { return scripts.value().isLoading(); }, false);
        bool secondPut = false;
        // Connected after the query's watch, so this runs once the watch has read again.
        connect(m_database.get(), &Database::tablesChanged, this, [&] {
            // The second put changes a table as well and comes back here. The flag is set before
            // the put, so it happens once.
            if (!std::exchange(secondPut, true)) {
                scripts.put(makeScript(2, QStringLiteral("b")));
            }
        });
        scripts.put(makeScript(1, QStringLiteral("a")));
        settle([&] { return column(db(), "SELECT id FROM scripts ORDER BY id").size(); }, qsizetype(2));
        waitUntil([] { return false; }, 200);

        // Earlier lists may hold just script 1. From the first list with both on, a single one
        // without script 2 would mean that an outdated read had replaced the newer state.
        const auto firstWithBoth = std::find(shown.begin(), shown.end(), QList<qint64>{1, 2});
        QVERIFY(firstWithBoth != shown.end());
        for (auto later = firstWithBoth; later != shown.end(); ++later) {
            QCOMPARE(*later, (QList<qint64>{1, 2}));
        }
    }

    // The same for a profile changed on top of a change still being written: the list shown never
    // goes back to an older label, and the stored one keeps both changes.
    void aProfileChangedWhileTheQueryReadsKeepsBothChanges() {
        auto& profiles = store().profilesProvider;
        QStringList shown;
        auto watch = profiles.listen([&](const QList<Profile>& value) {
            if (!value.isEmpty()) {
                shown.append(value[0].label);
            }
        });
        settle([&] { return idsOf(profiles.value()); }, QList<qint64>{P});
        const auto append = [&](const QString& tail) {
            // The change is built on the profile handed in, not on a copy kept by the test. The
            // second call has to find "-a" there already, or the label would end as "profile 7-b".
            profiles.updateProfile(P, [&](const Profile& stored) {
                Profile profile = stored;
                profile.label += tail;
                return profile;
            });
        };
        bool secondChange = false;
        connect(m_database.get(), &Database::tablesChanged, this, [&] {
            // Guards against the signal raised by the second change itself, which would otherwise
            // append without end.
            if (!std::exchange(secondChange, true)) {
                append(QStringLiteral("-b"));
            }
        });
        const QString first = profile(P).label + QStringLiteral("-a");
        const QString both = first + QStringLiteral("-b");
        append(QStringLiteral("-a"));
        settle([&] { return column(db(), "SELECT label FROM profiles WHERE id = 7"); }, QStringList{both});
        waitUntil([] { return false; }, 200);

        // Labels before this point may be older. After it, the list must not fall back to the
        // label with "-a" alone.
        const qsizetype firstWithBoth = shown.indexOf(both);
        QVERIFY(firstWithBoth >= 0);
        for (qsizetype later = firstWithBoth; later < shown.size(); ++later) {
            QCOMPARE(shown[later], both);
        }
    }

    void familyMembersAreNamedAfterTheirProfile() {
        QCOMPARE(added().name(), QStringLiteral("profileAddedRulesProvider(7)"));
        // Compares addresses: the same id has to give the same member, or listeners and writers
        // would work on separate lists.
        QCOMPARE(&store().profileAddedRulesProvider(P), &added());
    }
};

QTEST_GUILESS_MAIN(TestStoredData)
#include "tst_stored_data.moc"
