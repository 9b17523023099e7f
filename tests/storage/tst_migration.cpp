/*
 * Runs the conversion of an old home folder at three levels: whole starts through loadStartConfig,
 * single calls of migrationIfNeeded with a store chosen by the test, and oldToNowTask alone on
 * small objects. init gives each test a fresh directory, database and Preferences, and cleanup
 * closes them again. Preferences works on what it read when it was opened, so a test that puts a
 * file in place has to call restart() before it migrates. Data handed to the store of migrate() is
 * collected in m_stored, so an empty list there shows that the configuration was read without a
 * conversion.
 */
#include "common/snowflake.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "storage/database/scripts_dao.h"
#include "storage/file_ext.h"
#include "storage/migration.h"
#include "storage/preferences.h"
#include "support/file_contents.h"
#include "support/json_quotes.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace nelmo;
using nelmo::test::readFile;

namespace {

// Copies folders recursively, making the target folder first because QFile::copy doesn't create
// one. Hidden entries aren't listed by this filter and so aren't copied, and a file already at the
// target stays as it is because QFile::copy doesn't overwrite.
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir()) {
            copyTree(entry.filePath(), target);
        } else {
            QFile::copy(entry.filePath(), target);
        }
    }
}

json::object object(const char* quoted) {
    return parseJson(test::q(quoted)).as_object();
}

// Sorted, so the comparisons don't depend on the order in which the database returns rows.
// Repeated values stay in the list, so a rule stored twice still fails a test.
QStringList values(const QList<Rule>& rules) {
    QStringList result;
    for (const Rule& rule : rules) {
        result.append(rule.value);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// The reference points into the given list, so the list has to outlive it; callers keep the list
// in a local variable. The label must be present, since the result of the search is dereferenced
// directly.
const Profile& labelled(const QList<Profile>& profiles, const QString& label) {
    return *std::find_if(profiles.cbegin(), profiles.cend(),
                         [&](const Profile& p) { return p.label == label; });
}

} // namespace

class TestMigration : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_preferences;
    // Declared after m_dir, so it is destroyed before the directory that holds its file, even
    // without cleanup().
    std::unique_ptr<Database> m_database;
    // What the recording store received.
    QList<MigrationData> m_stored;

    QString home() const { return m_dir->filePath(QStringLiteral("home")); }
    QString preferencesPath() const { return home() + QStringLiteral("/shared_preferences.json"); }

    // Opens the stores anew, as a new start of the application does.
    void restart() { m_preferences = std::make_unique<Preferences>(preferencesPath()); }

    // The store keeps "config" and "clash_config" as JSON texts.
    void writePreferences(json::object values) {
        for (const char* key : {"config", "clash_config"}) {
            if (json::value* value = values.if_contains(key)) {
                *value = toJsonString(serializeJsonText(*value));
            }
        }
        // Written past the Preferences object, which still holds the earlier content; the restart
        // makes it read the new file.
        FileExt::safeWriteAsBytes(preferencesPath(), serializeJson(values));
        restart();
    }

    // Records the data before storing it, so m_stored counts the calls, including one whose
    // storing fails later. The coroutine reaches `this` through the closure, so the Store has to
    // live until its task is finished; migrate() awaits within the expression that creates it.
    Migration::Store recordingStore() {
        return [this](const MigrationData& data) -> QCoro::Task<Config> {
            m_stored.append(data);
            auto storing = storeMigrationData(*m_database, data);
            co_return co_await storing;
        };
    }

    // Calls migrationIfNeeded directly, without loadStartConfig, so the result still has the
    // stored TUN switch.
    Config migrate() {
        Migration migration(*m_preferences, home());
        return test::await(migration.migrationIfNeeded(m_preferences->getConfigMap(), recordingStore()));
    }

    // What the fixture of the old layout becomes, in the Config started with and in the stores.
    void verifyMigratedFixture(const Config& config) {
        // Settings under their present keys; the separate patch arrives inside the configuration.
        QCOMPARE(config.appSettingProps.restoreStrategy, RestoreStrategy::override);
        QCOMPARE(config.proxiesStyleProps.layout, ProxiesLayout::tight);
        QCOMPARE(config.davProps->uri, QStringLiteral("https://dav.example.org/remote.php"));
        QVERIFY(config.vpnProps.enable);
        QVERIFY(config.vpnProps.accessControlProps.enable);
        QCOMPARE(config.vpnProps.accessControlProps.acceptList,
                 QList<QString>{QStringLiteral("org.example.browser")});
        QCOMPARE(config.patchClashConfig.mixedPort, 7899);
        // A session never starts with TUN on; the stored patch keeps the user's switch.
        QVERIFY(!config.patchClashConfig.tun.enable);

        const QList<Profile> profiles = test::await(m_database->profilesDao().all().get());
        QCOMPARE(profiles.size(), 3);
        const Profile& homeProfile = labelled(profiles, QStringLiteral("Home"));
        const Profile& work = labelled(profiles, QStringLiteral("Work"));
        const Profile& odd = labelled(profiles, QStringLiteral("Odd"));
        // The old file refers to profiles by text ids. The current one has to follow its profile
        // to the new number, so it is compared with the id found under the label.
        QCOMPARE(config.currentProfileId, std::optional<qint64>(work.id));
        QCOMPARE(homeProfile.url, QStringLiteral("https://sub.example.org/home?token=abc"));
        QCOMPARE(homeProfile.selectedMap.value(QStringLiteral("Proxy")), QStringLiteral("Tokyo"));
        QCOMPARE(homeProfile.subscriptionInfo->total, 300);
        QCOMPARE(work.overwriteType, OverwriteType::script);
        // The overwrite type and the script link are separate: this profile keeps the script type
        // although no script is attached to it.
        QVERIFY(!work.scriptId);

        const QList<Script> scripts = test::await(m_database->scriptsDao().all().get());
        QCOMPARE(scripts.size(), 1);
        QCOMPARE(scripts.first().label, QStringLiteral("Rename"));
        QCOMPARE(homeProfile.scriptId, std::optional<qint64>(scripts.first().id));
        // The paths are built from the new ids, so these reads also check that the files were
        // given names matching the database rows.
        const AppPath paths(AppDirs{.home = home()});
        QCOMPARE(readFile(paths.getScriptPath(QString::number(scripts.first().id))),
                 QByteArray("const main = (config) => config;\n"));

        auto& rules = m_database->rulesDao();
        // Without a profile id the query gives the shared rules: the two here, and not
        // "c.example", which belongs to one profile.
        QCOMPARE(values(test::await(rules.get().get())),
                 (QStringList{QStringLiteral("DOMAIN,a.example,DIRECT"),
                              QStringLiteral("DOMAIN-SUFFIX,b.example,REJECT")}));
        const QList<Rule> added = test::await(rules.get(homeProfile.id, RuleScene::added).get());
        QCOMPARE(values(added), QStringList{QStringLiteral("DOMAIN,c.example,DIRECT")});
        // Disabling is a link between a profile and a rule, so "a.example" appears here and also
        // remains in the shared list above.
        QCOMPARE(values(test::await(rules.get(homeProfile.id, RuleScene::disabled).get())),
                 QStringList{QStringLiteral("DOMAIN,a.example,DIRECT")});
        // A disabled id finds the rule another profile added.
        const QList<Rule> disabledAtWork = test::await(rules.get(work.id, RuleScene::disabled).get());
        QCOMPARE(disabledAtWork.size(), 1);
        // Compared by id and not by value, because a copy of the rule with the same text would
        // otherwise pass.
        QCOMPARE(disabledAtWork.first().id, added.first().id);

        // Profile files copied under the new ids; an old id that leaves the folder is not followed.
        QCOMPARE(readFile(paths.getProfilePath(QString::number(homeProfile.id))),
                 readFile(home() + QStringLiteral("/profiles/home.yaml")));
        QCOMPARE(readFile(paths.getProfilePath(QString::number(work.id))), QByteArray("mixed-port: 7890\n"));
        QVERIFY(!QFileInfo::exists(paths.getProfilePath(QString::number(odd.id))));

        // Stored: layout 1, the converted configuration, no legacy patch.
        restart();
        // Read after the restart, so these checks see what reached the file and not what the
        // earlier object held in memory.
        QCOMPARE(m_preferences->getVersion(), 1);
        QVERIFY(!m_preferences->getClashConfigMap());
        Config stored = config;
        // The session's configuration has TUN off while the file keeps it on, so the expected
        // value is the session's with this one switch turned back.
        stored.patchClashConfig.tun.enable = true;
        QVERIFY(Config::realFromJson(*m_preferences->getConfigMap()) == stored);
    }

private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(home());
        // The database lies beside the home folder, not in it, so copying a fixture into the home
        // can't touch it.
        m_database = std::make_unique<Database>(m_dir->filePath(QStringLiteral("database.sqlite")));
        m_stored.clear();
        restart();
    }
    void cleanup() {
        // The closing is awaited before the object goes, and both happen before the next init()
        // replaces the temporary directory and so deletes the files in it.
        test::await(m_database->close());
        m_database.reset();
        m_preferences.reset();
    }

    void oldLayoutMigratesAndReadsBack() {
        copyTree(QStringLiteral(NELMO_TEST_DATA_DIR "/migration/home"), home());
        // init() opened the store while the home was still empty; without this the copied
        // preferences would go unnoticed and the test would see a first start.
        restart();
        Migration migration(*m_preferences, home());
        const Config config = test::await(loadStartConfig(migration, *m_database, *m_preferences));
        verifyMigratedFixture(config);
        // A failed check in verifyMigratedFixture returns from that method alone, so the failure
        // has to be asked for here before the second start is tried.
        if (QTest::currentTestFailed()) {
            return;
        }

        // A second start only reads.
        Config stored = config;
        stored.patchClashConfig.tun.enable = true;
        const QList<Profile> profiles = test::await(m_database->profilesDao().all().get());
        const QByteArray preferences = readFile(preferencesPath());
        QCOMPARE(migrate(), stored);
        // The first start went through loadStartConfig, which doesn't use the recording store, so
        // an empty list speaks for the second start alone.
        QVERIFY(m_stored.isEmpty());
        QCOMPARE(readFile(preferencesPath()), preferences);
        QCOMPARE(test::await(m_database->profilesDao().all().get()), profiles);
    }

    void failedSaveIsAFailureAndTheRerunDoesNotDuplicate() {
        copyTree(QStringLiteral(NELMO_TEST_DATA_DIR "/migration/home"), home());
        // The preferences get a folder of their own, so that breaking it leaves the scripts and
        // profile files in the home usable for the conversion.
        const QString preferencesDir = m_dir->filePath(QStringLiteral("preferences"));
        QDir().mkpath(preferencesDir);
        const QString path = preferencesDir + QStringLiteral("/shared_preferences.json");
        QVERIFY(QFile::rename(preferencesPath(), path));
        // Opened while the file still exists: the old configuration is then held in memory and can
        // be converted after the folder is gone.
        auto preferences = std::make_unique<Preferences>(path);
        // The folder of the store turns into a file: every write of the store fails from now on.
        QVERIFY(QDir(preferencesDir).removeRecursively());
        FileExt::safeWriteAsBytes(preferencesDir, "in the way");
        Migration failing(*preferences, home());
        QVERIFY_THROWS_EXCEPTION(FileError, test::await(loadStartConfig(failing, *m_database, *preferences)));
        // The rows are already in the database when saving the preferences fails. The old layout
        // is therefore still what the next start finds, and it has to cope with rows from the
        // failed attempt.
        QCOMPARE(test::await(m_database->profilesDao().all().get()).size(), 3);

        // The next start finds the old layout again, legacy patch included, and converts it once more.
        FileSystemEntityExt::safeDelete(preferencesDir);
        QDir().mkpath(preferencesDir);
        QVERIFY(
            QFile::copy(QStringLiteral(NELMO_TEST_DATA_DIR "/migration/home/shared_preferences.json"), path));
        preferences = std::make_unique<Preferences>(path);
        // Version 0 is also what a file without a version entry gives, so this start takes the
        // conversion again.
        QCOMPARE(preferences->getVersion(), 0);
        Migration rerun(*preferences, home());
        const Config config = test::await(loadStartConfig(rerun, *m_database, *preferences));
        QCOMPARE(config.patchClashConfig.mixedPort, 7899);
        const QList<Profile> profiles = test::await(m_database->profilesDao().all().get());
        // Three profiles and, below, one script: a rerun that only added its rows would leave six
        // and two.
        QCOMPARE(profiles.size(), 3);
        QCOMPARE(config.currentProfileId,
                 std::optional<qint64>(labelled(profiles, QStringLiteral("Work")).id));
        QCOMPARE(test::await(m_database->scriptsDao().all().get()).size(), 1);
    }

    // The start is killed once the store has written what it writes, before the migration ends.
    void startKilledAfterTheStoreEndsAsAnUninterruptedOne() {
        copyTree(QStringLiteral(NELMO_TEST_DATA_DIR "/migration/home"), home());
        restart();
        Migration killed(*m_preferences, home());
        // Stores for real and then throws where the configuration would be returned, so the
        // database is written but migrationIfNeeded never gets a result to go on with. The
        // exception is held by the task and comes out at the await.
        Migration::Store storeThenKill = [this](const MigrationData& data) -> QCoro::Task<Config> {
            auto storing = storeMigrationData(*m_database, data);
            co_await storing;
            throw std::runtime_error("killed");
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(killed.migrationIfNeeded(
                                                         m_preferences->getConfigMap(), storeThenKill)));

        // The new Preferences reads the file as the killed start left it, which is all that a new
        // process would have.
        restart();
        Migration rerun(*m_preferences, home());
        // The same full check as for an uninterrupted migration, so leftovers such as doubled
        // profiles, rules or scripts fail it.
        verifyMigratedFixture(test::await(loadStartConfig(rerun, *m_database, *m_preferences)));
    }

    void presentLayoutIsOnlyRead() {
        writePreferences(object("{'version': 1, 'config': {'currentProfileId': 5, 'overrideDns': true}}"));
        const QByteArray before = readFile(preferencesPath());
        const Config config = migrate();
        QCOMPARE(config.currentProfileId, std::optional<qint64>(5));
        QVERIFY(config.overrideDns);
        QVERIFY(m_stored.isEmpty());
        QCOMPARE(readFile(preferencesPath()), before);
    }

    void rejectedPresentLayoutIsDamaged() {
        writePreferences(object("{'version': 1, 'config': {'overrideDns': 'yes'}}"));
        // A plain try block, because the message is checked as well as the type. Another type of
        // exception isn't caught here and fails the test through the framework.
        try {
            migrate();
            QFAIL("a rejected configuration must fail the start");
        } catch (const DamagedDataError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Local data is damaged. A reset is required to fix this issue."));
        }
        // The object has no old keys that a conversion could use, so the rejection must not lead
        // to the store being called.
        QVERIFY(m_stored.isEmpty());
    }

    // Reported for the user to decide on a reset; until then the damaged entry stays as it is.
    void damagedConfigEntryIsReportedAndKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("present layout, not JSON") << test::q("{'version': 1, 'config': '{oops'}");
        QTest::newRow("present layout, not an object") << test::q("{'version': 1, 'config': '[]'}");
        // Without a version entry the damage still has to be reported: an unreadable old entry
        // must not pass for a first start and be overwritten with defaults.
        QTest::newRow("no layout, not JSON") << test::q("{'config': '{oops'}");
    }
    void damagedConfigEntryIsReportedAndKept() {
        QFETCH(QByteArray, content);
        // Written directly, since writePreferences would encode the entry as JSON text once more
        // and the damage would be lost.
        FileExt::safeWriteAsBytes(preferencesPath(), content);
        restart();
        Migration migration(*m_preferences, home());
        QVERIFY_THROWS_EXCEPTION(DamagedDataError,
                                 test::await(loadStartConfig(migration, *m_database, *m_preferences)));
        QCOMPARE(readFile(preferencesPath()), content);
    }

    void unreadablePreferencesStartWithTheDefaultsAndStayAsTheyAre() {
        // Here the whole file can't be parsed, unlike a damaged entry in a readable file. The
        // start goes on with the defaults and saves nothing, so the content can still be recovered
        // by hand.
        FileExt::safeWriteAsBytes(preferencesPath(), "{");
        restart();
        Migration migration(*m_preferences, home());
        QVERIFY(test::await(loadStartConfig(migration, *m_database, *m_preferences)) == Config{});
        QCOMPARE(readFile(preferencesPath()), QByteArray("{"));
    }

    void rejectedPresentLayoutWithOldKeysIsConverted() {
        // Version 1 alone doesn't rule out a conversion: when the present reading is rejected and
        // old keys are there, the old layout is tried.
        writePreferences(
            object("{'version': 1, 'config': {'overrideDns': 'yes', 'proxiesStyle': {'layout': 'loose'}, "
                   "'appSetting': {'recoveryStrategy': 'override'}}}"));
        // The wrong-typed key stays wrong after the conversion, so only a readable old layout starts.
        QVERIFY_THROWS_EXCEPTION(std::exception, migrate());
        // The attempt above may have reached the store before it failed, so the list is emptied to
        // make the count of one below belong to the second attempt.
        m_stored.clear();
        // The present key holds a text and makes the reading fail; the old key "proxiesStyle" is
        // valid, and its converted value has to replace the broken one.
        writePreferences(object("{'version': 1, 'config': {'proxiesStyleProps': 'broken', 'proxiesStyle': "
                                "{'layout': 'loose'}}}"));
        const Config config = migrate();
        QCOMPARE(config.proxiesStyleProps.layout, ProxiesLayout::loose);
        QCOMPARE(m_stored.size(), 1);
        restart();
        QCOMPARE(m_preferences->getVersion(), 1);
    }

    void firstStartSavesTheDefaults() {
        const Config config = migrate();
        QVERIFY(config == Config{});
        QCOMPARE(m_stored.size(), 1);
        // The store is called even with nothing to convert, and it gets empty data. Saving then
        // sets version 1, so later starts take the reading path.
        QVERIFY(m_stored.first() == MigrationData{});
        restart();
        QCOMPARE(m_preferences->getVersion(), 1);
        QVERIFY(Config::realFromJson(*m_preferences->getConfigMap()) == Config{});
        QVERIFY(test::await(m_database->profilesDao().all().get()).isEmpty());
    }

    void failedStoreKeepsTheOldLayout() {
        writePreferences(
            object("{'config': {'currentProfileId': null}, 'clash_config': {'mixed-port': 7999}}"));
        Migration migration(*m_preferences, home());
        Migration::Store failing = [](const MigrationData&) -> QCoro::Task<Config> {
            throw std::runtime_error("disk full");
            // Never reached, but it makes the lambda a coroutine, so the exception travels through
            // the task. Without it the lambda would be a plain function that throws at the call.
            co_return Config{};
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(migration.migrationIfNeeded(
                                                         m_preferences->getConfigMap(), failing)));
        restart();
        // Version 0 and the separate patch are both still in the file, so the next start can
        // convert everything again.
        QCOMPARE(m_preferences->getVersion(), 0);
        QVERIFY(m_preferences->getClashConfigMap());
    }

    // The conversion itself, on old configuration objects.

    void scriptsWithoutContentAreSkipped() {
        Snowflake snowflake;
        const MigrationData data = oldToNowTask(
            object("{'scripts': [{'id': 'a', 'label': 'A'}, {'id': 'b', 'label': 'B', 'content': 'x'}]}"),
            home(), home(), snowflake);
        QCOMPARE(data.scripts.size(), 1);
        QCOMPARE(data.scripts.first().label, QStringLiteral("B"));
        // The skipped script leaves no file behind either: one file for the one script that has
        // content.
        QCOMPARE(QDir(home() + QStringLiteral("/scripts")).entryList(QDir::Files).size(), 1);
    }

    void scriptsFromScriptProps() {
        Snowflake snowflake;
        // The empty "scripts" list must not hide the scripts under "scriptProps".
        const MigrationData data = oldToNowTask(
            object(
                "{'scripts': [], 'scriptProps': {'scripts': [{'id': 'a', 'label': 'A', 'content': 'x'}]}}"),
            home(), home(), snowflake);
        QCOMPARE(data.scripts.size(), 1);
        QCOMPARE(data.scripts.first().label, QStringLiteral("A"));
    }

    void unknownIdsBecomeNothing() {
        Snowflake snowflake;
        // Each reference names something that isn't in the object: the rule "nope", the script
        // "gone" and the profile "other". They have to be dropped without losing the profile that
        // holds them.
        const MigrationData data = oldToNowTask(
            object("{'profiles': [{'id': 'p', 'autoUpdateDuration': 0, 'overwrite': {'type': 'standard', "
                   "'standardOverwrite': {'disabledRuleIds': ['nope']}, 'scriptOverwrite': {'scriptId': "
                   "'gone'}}}], "
                   "'currentProfileId': 'other'}"),
            home(), home(), snowflake);
        QVERIFY(data.links.isEmpty());
        QCOMPARE(data.profiles.size(), 1);
        QVERIFY(!data.profiles.first().scriptId);
        // The key stays in the map with null as its value; at() would throw if it were missing.
        QVERIFY(data.configMap->at("currentProfileId").is_null());
    }

    void repeatedRuleIdKeepsOneNewId() {
        Snowflake snowflake;
        // Both records are kept, but the old id "r" maps to a single new id, so references to "r"
        // stay unambiguous. Each record still gets its own link.
        const MigrationData data = oldToNowTask(object("{'rules': [{'id': 'r', 'value': 'DOMAIN,a,DIRECT'}, "
                                                       "{'id': 'r', 'value': 'DOMAIN,b,DIRECT'}]}"),
                                                home(), home(), snowflake);
        QCOMPARE(data.rules.size(), 2);
        QCOMPARE(data.rules[0].id, data.rules[1].id);
        QCOMPARE(data.links.size(), 2);
    }

    void malformedOldRecordsFail_data() {
        QTest::addColumn<QString>("config");
        QTest::newRow("rule without text id")
            << QStringLiteral("{'rules': [{'id': 3, 'value': 'DOMAIN,a,DIRECT'}]}");
        QTest::newRow("profile id not text")
            << QStringLiteral("{'profiles': [{'id': 3, 'autoUpdateDuration': 0}]}");
        QTest::newRow("script label not text")
            << QStringLiteral("{'scripts': [{'id': 'a', 'label': 1, 'content': 'x'}]}");
    }
    void malformedOldRecordsFail() {
        QFETCH(QString, config);
        Snowflake snowflake;
        // Any exception will do, as these rows are about failing instead of guessing a value. The
        // buffer from toUtf8() lives until the whole expression ends, so the pointer stays valid
        // during parsing.
        QVERIFY_THROWS_EXCEPTION(
            std::exception, oldToNowTask(object(config.toUtf8().constData()), home(), home(), snowflake));
    }
};

QTEST_GUILESS_MAIN(TestMigration)
#include "tst_migration.moc"
