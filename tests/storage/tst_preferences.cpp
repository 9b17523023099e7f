/*
 * Checks the preferences store by writing through one Preferences object and, where the file
 * matters, reading through a second one on the same path, since the first could answer from
 * memory. The tests share one directory, and init() removes the usual file before each of them.
 * For the crash test the program starts itself again with a flag; preferencesMain then runs an
 * endless save loop in place of the tests, and the parent kills it in mid-work.
 */
#include "models/config.h"
#include "storage/preferences.h"
#include "support/file_contents.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace nelmo;
using nelmo::test::readFile;

namespace {

// Opening with WriteOnly empties an existing file, so the given bytes are the entire content. The
// file is flushed and closed when the function returns, before a store opens it.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A configuration of about 200 KB, different for each round, so that a write takes a while.
Config bulkyConfig(int round) {
    Config config;
    // Set in every round, so that a reader can tell a complete configuration by the id being
    // present.
    config.currentProfileId = round;
    for (int i = 0; i < 4000; ++i) {
        config.patchClashConfig.hosts.insert(QStringLiteral("host-%1-%2.example").arg(round).arg(i),
                                             QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250));
    }
    return config;
}

// The child of `killDuringSaveKeepsValidJson`: saves for ever, telling the parent after the first save.
int saveForever(const QString& path) {
    Preferences preferences(path);
    for (int round = 0;; ++round) {
        preferences.saveConfig(bulkyConfig(round));
        if (round == 0) {
            fputs("saved\n", stdout);
            // Output to a pipe is buffered, so without the flush the parent would wait for this
            // word until its time limit. It is sent after the first save, so a complete file
            // exists before any kill.
            fflush(stdout);
        }
    }
}

// Keeps the owner, group and other bits. QFile::permissions also reports bits for the current
// user, which would spoil a comparison with the two owner bits alone.
constexpr QFileDevice::Permissions kOwnerGroupOther(0x7077);

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("shared_preferences.json")); }

private Q_SLOTS:
    void init() { QFile::remove(path()); }

    void noFileOpensEmpty() {
        Preferences preferences(path());
        QVERIFY(preferences.isInit());
        QCOMPARE(preferences.getVersion(), 0);
        QVERIFY(!preferences.getConfigMap());
        // Opening alone must not create the file; that is left to the first write.
        QVERIFY(!QFile::exists(path()));
    }

    void nonObjectFileOpensEmpty_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("number") << QByteArray("42");
        QTest::newRow("text") << QByteArray("\"config\"");
    }
    void nonObjectFileOpensEmpty() {
        QFETCH(QByteArray, content);
        writeFile(path(), content);
        Preferences preferences(path());
        QVERIFY(preferences.isInit());
        QCOMPARE(preferences.getVersion(), 0);
        // A file that holds no object counts as an empty store and not as a damaged one, so saving
        // works and replaces the content.
        QVERIFY(preferences.saveConfig(Config{}));
        QVERIFY(preferences.getConfigMap());
    }

    void invalidJsonLeavesTheStoreUnavailable() {
        writeFile(path(), "{\"version\": 1");
        Preferences preferences(path());
        QVERIFY(!preferences.isInit());
        QCOMPARE(preferences.getVersion(), 0);
        // A store that couldn't be parsed refuses writes, and the setter doesn't keep its value in
        // memory either. Even clearing leaves the file as it was, byte for byte.
        QVERIFY(!preferences.saveConfig(Config{}));
        preferences.setAirportAuthData(QStringLiteral("token"));
        QVERIFY(!preferences.getAirportAuthData());
        preferences.clearPreferences();
        QCOMPARE(readFile(path()), QByteArray("{\"version\": 1"));
    }

    void configRoundTrip() {
        Config config;
        config.currentProfileId = 7;
        // Both lines use a temporary Preferences, so the value read back must have come from the
        // file.
        QVERIFY(Preferences(path()).saveConfig(config));
        QCOMPARE(Config::realFromJson(*Preferences(path()).getConfigMap()), config);
    }

    void migratedConfigEndsTheOldLayoutInOneWrite() {
        writeFile(path(),
                  serializeJson(json::object{{"clash_config", "{\"mixed-port\": 7890}"}, {"version", 0}}));
        Config config;
        config.currentProfileId = 7;
        QVERIFY(Preferences(path()).saveMigratedConfig(config));
        const Preferences reopened(path());
        QCOMPARE(reopened.getVersion(), 1);
        QCOMPARE(Config::realFromJson(*reopened.getConfigMap()), config);
        // The new version, the configuration and the removal of the old patch are checked on one
        // reopened store, as a single save has to bring all three.
        QVERIFY(!reopened.getClashConfigMap());
    }

    void damagedObjectEntriesAreDamagedData_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("config not JSON") << QByteArray("{\"config\": \"{oops\"}");
        QTest::newRow("config a JSON array") << QByteArray(R"({"config": "[1]"})");
        QTest::newRow("config not text") << QByteArray(R"({"config": {"mode": "rule"}})");
        QTest::newRow("clash_config not JSON") << QByteArray("{\"clash_config\": \"{oops\"}");
    }
    void damagedObjectEntriesAreDamagedData() {
        QFETCH(QByteArray, content);
        writeFile(path(), content);
        Preferences preferences(path());
        // The file itself is a valid object, so the store opens; the damage shows when the entry
        // is asked for.
        QVERIFY(preferences.isInit());
        // Each row damages one of the two entries; the other one is absent.
        QVERIFY_THROWS_EXCEPTION(DamagedDataError, {
            preferences.getConfigMap();
            preferences.getClashConfigMap();
        });
    }

    void newerOrBrokenVersionIsDamagedData_data() {
        QTest::addColumn<QByteArray>("content");
        // Version 1 is accepted elsewhere in these tests, so 2 is the first one that is too new.
        // The text "1" is refused and not converted to a number.
        QTest::newRow("newer") << QByteArray(R"({"version": 2})");
        QTest::newRow("text") << QByteArray(R"({"version": "1"})");
    }
    void newerOrBrokenVersionIsDamagedData() {
        QFETCH(QByteArray, content);
        writeFile(path(), content);
        Preferences preferences(path());
        QVERIFY_THROWS_EXCEPTION(DamagedDataError, preferences.getVersion());
    }

    void emptyTextsRemoveAirportKeys() {
        Preferences preferences(path());
        preferences.setAirportAuthData(QStringLiteral("token"));
        preferences.setAirportActiveApiBase(QStringLiteral("https://panel.example"));
        QCOMPARE(Preferences(path()).getAirportAuthData(), QStringLiteral("token"));
        // A null text and std::nullopt both remove the key. The next checks look at one key in
        // memory and at the other in a reopened store.
        preferences.setAirportAuthData(QString());
        preferences.setAirportActiveApiBase(std::nullopt);
        QVERIFY(!preferences.getAirportAuthData());
        QVERIFY(!Preferences(path()).getAirportActiveApiBase());
    }

    void storedEmptyApiBaseGivesNothing() {
        writeFile(path(), R"({"airport_api_base_active_v1": ""})");
        QVERIFY(!Preferences(path()).getAirportActiveApiBase());
    }

    void subscriptionProfileIdKeepsEveryDigit() {
        Preferences preferences(path());
        // This is 2^53 + 1, the first whole number a double can't hold: stored as a double it
        // would come back as 9007199254740992.
        preferences.setAirportProfileId(9007199254740993);
        QCOMPARE(Preferences(path()).getAirportProfileId(), 9007199254740993);
        preferences.setAirportProfileId(std::nullopt);
        QCOMPARE(Preferences(path()).getAirportProfileId(), std::nullopt);
    }

    void takeGivesThePayloadOnce() {
        Preferences preferences(path());
        preferences.setAirportPreservedLocalRulesPayload(QStringLiteral("{\"rules\":[]}"));
        QCOMPARE(preferences.takeAirportPreservedLocalRulesPayload(), QStringLiteral("{\"rules\":[]}"));
        // Asked twice, first of the same object and then of a reopened one, because the removal
        // has to reach the file too; otherwise the payload would return after a restart.
        QVERIFY(!preferences.takeAirportPreservedLocalRulesPayload());
        QVERIFY(!Preferences(path()).takeAirportPreservedLocalRulesPayload());
    }

    void clearRemovesEverything() {
        Preferences preferences(path());
        // Sets the version to 1, so the 0 expected at the end shows that clearing removes the
        // version as well.
        preferences.saveMigratedConfig(Config{});
        preferences.setAirportAuthData(QStringLiteral("token"));
        preferences.clearPreferences();
        Preferences reopened(path());
        QVERIFY(!reopened.getConfigMap());
        QVERIFY(!reopened.getAirportAuthData());
        QCOMPARE(reopened.getVersion(), 0);
    }

    void fileIsOwnerOnly() {
        writeFile(path(), "{}");
        QFile::setPermissions(path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        Preferences preferences(path());
        preferences.saveConfig(Config{});
        QCOMPARE(QFile::permissions(path()) & kOwnerGroupOther,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The first save replaced a file that others could read; with the file gone, the next
        // write has to create it with the same narrow rights.
        QFile::remove(path());
        preferences.setAirportAuthData(QStringLiteral("token"));
        QCOMPARE(QFile::permissions(path()) & kOwnerGroupOther,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void missingFolderIsCreated() {
        const QString nested = m_dir.filePath(QStringLiteral("a/b/prefs.json"));
        Preferences preferences(nested);
        QVERIFY(preferences.saveConfig(Config{}));
        QVERIFY(QFile::exists(nested));
    }

    void failedWriteReportsFalseButKeepsTheValue() {
        // The store's folder would have to be made inside a file.
        writeFile(m_dir.filePath(QStringLiteral("file")), "x");
        // The path doesn't exist, so the store opens empty and usable; the trouble starts with the
        // first write. The new value stays in memory for the session even though saving returned
        // false.
        Preferences preferences(m_dir.filePath(QStringLiteral("file/prefs.json")));
        QVERIFY(preferences.isInit());
        QVERIFY(!preferences.saveConfig(Config{}));
        QVERIFY(preferences.getConfigMap());
    }

    // A crash in the middle of a save leaves the old or the new file, never a torn one.
    void killDuringSaveKeepsValidJson() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            QProcess child;
            // Starts this same program again; the flag leads preferencesMain to saveForever with
            // the shared path.
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-forever"), path()});
            QVERIFY(child.waitForReadyRead(10000));
            // The wait grows from 5 ms to 68 ms over the ten attempts (5 + 9 * 7), so the kills
            // fall at different points of a save.
            QTest::qWait(5 + attempt * 7);
            ::kill(pid_t(child.processId()), SIGKILL);
            // The child has to be gone before the file is opened, so that the check sees its final
            // state.
            QVERIFY(child.waitForFinished(10000));
            Preferences preferences(path());
            QVERIFY(preferences.isInit());
            QVERIFY(preferences.getConfigMap());
            QVERIFY(Config::realFromJson(*preferences.getConfigMap()).currentProfileId.has_value());
        }
    }
};

int preferencesMain(int argc, char** argv) {
    // Checked before the test framework sees the arguments, as it would reject the unknown flag.
    // Three arguments are the program, the flag and the path.
    if (argc == 3 && QByteArray(argv[1]) == "--save-forever") {
        QCoreApplication app(argc, argv);
        return saveForever(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestPreferences test;
    return QTest::qExec(&test, argc, argv);
}

NELMO_TEST_FILE_MAIN(preferencesMain)

#include "tst_preferences.moc"
