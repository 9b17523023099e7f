/*
 * Checks the database layer below the store: opening the file and its schema version, running
 * statements on a worker thread, batches, generated writes and watched queries. A Database opens
 * its file with the first statement, so tests prepare the file beforehand and see opening errors
 * when they await a statement. Results and watch deliveries arrive through the event loop, which
 * await() and waitUntil() keep running. Each test begins without a file, as init() removes the one
 * before.
 */
#include "storage/database/database.h"
#include "storage/database/database_test_support.h"
#include "storage/database/query.h"
#include "storage/database/schema.h"
#include "storage/database/tables.h"
#include "support/wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>

using namespace nelmo;
using nelmo::test::await;
using nelmo::test::column;
using nelmo::test::waitUntil;

namespace {

// The set of table names tells a watch which writes make it read again; it has to match the tables
// in the statement.
Query<RawRule> allRules(Database& database) {
    return {database,
            R"(SELECT "id", "value" FROM "rules" ORDER BY "id")",
            {},
            {QStringLiteral("rules")},
            [](const SQLite::Statement& s) { return readRow<RawRule>(s); }};
}

Query<RawProfileRuleLink> allLinks(Database& database) {
    // The columns are generated with the prefix "l", so the alias in the FROM clause must be the
    // same.
    return {database,
            "SELECT " + selectColumns<ProfileRuleLinksTable>("l") +
                R"( FROM "profile_rule_mapping" AS "l" ORDER BY "l"."id")",
            {},
            {QStringLiteral("profile_rule_mapping")},
            [](const SQLite::Statement& s) { return readRow<RawProfileRuleLink>(s); }};
}

RulesCompanion rule(qint64 id, const QString& value) {
    return {.id = id, .value = value};
}

// The empty optionals are values that are present and NULL. Leaving a field out would make it
// absent instead, which the integrity check treats differently. The rule id also serves as the
// text id of the link.
ProfileRuleLinksCompanion globalLink(qint64 ruleId) {
    return {.id = QString::number(ruleId),
            .profileId = std::optional<qint64>(),
            .ruleId = ruleId,
            .scene = std::optional<RuleScene>(),
            .order = std::optional<QString>()};
}

// Makes a file that has a version but no tables. The connection is closed on return, before the
// Database under test opens the file.
void createWithVersion(const QString& path, int version) {
    SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    raw.exec("PRAGMA user_version = " + std::to_string(version));
}

QByteArray digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("database.sqlite")); }

private Q_SLOTS:
    void init() { QFile::remove(path()); }

    void creatingDoesNotTouchTheFile() {
        Database database(path());
        QVERIFY(!QFile::exists(path()));
    }

    void newFileGetsTheSchema() {
        Database database(path());
        // Sorting by rowid gives the order of creation. The names with the sqlite_ prefix belong
        // to SQLite itself and are left out.
        QCOMPARE(
            column(database, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid"),
            (QStringList{"profiles", "scripts", "rules", "profile_rule_mapping", "idx_profile_scene_order"}));
        QCOMPARE(column(database, "PRAGMA user_version"), QStringList{"1"});
        QCOMPARE(column(database, "PRAGMA foreign_keys"), QStringList{"1"});
    }

    void versionOneOpensWithoutCreating() {
        createWithVersion(path(), 1);
        Database database(path());
        // Version 1 counts as already set up, so no table is created even though the file has
        // none.
        QCOMPARE(column(database, "SELECT name FROM sqlite_master"), QStringList());
    }

    void newerVersionRefusesEveryStatement() {
        createWithVersion(path(), 2);
        // Taken before the first statement, to show that neither the refused read nor the refused
        // write changes a byte of the file.
        const QByteArray before = digest(path());
        Database database(path());
        QVERIFY_THROWS_EXCEPTION(SchemaVersionError, await(allRules(database).get()));
        QVERIFY_THROWS_EXCEPTION(SchemaVersionError,
                                 await(put<RulesTable>(database, rule(1, "MATCH,DIRECT"))));
        QCOMPARE(digest(path()), before);
    }

    // Unlike a refused schema, a file that cannot be opened is tried again by the next statement.
    void unopenableFileFailsUntilItCanBeOpened() {
        // SQLite creates a missing file but not a missing folder, so opening fails until the
        // folder is made. The same Database object must then work.
        const QString folder = m_dir.filePath(QStringLiteral("later"));
        Database database(folder + QStringLiteral("/database.sqlite"));
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(allRules(database).get()));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(await(allRules(database).get()).isEmpty());
    }

    void jobsRunOnTheWorker() {
        Database database(path());
        // The thread pointer is returned from inside the job, so it names the thread that really
        // ran it.
        QThread* const ran =
            await(database.read<QThread*>([](Connection&) { return QThread::currentThread(); }));
        QVERIFY(ran != QThread::currentThread());
        QCOMPARE(ran->objectName(), QStringLiteral("database"));
    }

    void unawaitedStatementsRunInIssueOrder() {
        Database database(path());
        // Neither write is awaited. The link needs rule 1, so it would break the foreign key if it
        // ran first, and the read after them must already see it.
        auto first = put<RulesTable>(database, rule(1, "a"));
        auto second = put<ProfileRuleLinksTable>(database, globalLink(1));
        QCOMPARE(await(allLinks(database).get()).size(), 1);
        Q_UNUSED(first);
        Q_UNUSED(second);
    }

    void failingBatchUndoesEverything() {
        Database database(path());
        await(put<RulesTable>(database, rule(1, "kept")));
        Batch batch;
        // Both writes are valid by themselves. The third one fails, so rule 1 must read "kept"
        // again and rule 2 must be gone.
        batch.add([](Connection& c) { put<RulesTable>(c, rule(1, "changed")); });
        batch.add([](Connection& c) { put<RulesTable>(c, rule(2, "added")); });
        // A link to a missing rule breaks the foreign key.
        batch.add([](Connection& c) { put<ProfileRuleLinksTable>(c, globalLink(99)); });
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(database.batch(batch)));
        QCOMPARE(await(allRules(database).get()), (QList<RawRule>{{1, "kept"}}));
    }

    void upsertKeepsTheLinksOfAnExistingRow() {
        Database database(path());
        await(put<RulesTable>(database, rule(7, "DOMAIN,a.com,DIRECT")));
        await(put<ProfileRuleLinksTable>(database, globalLink(7)));
        // An upsert that replaced the row by deleting it would take the link along through the
        // cascade. The result is the id of the row, 7.
        QCOMPARE(await(put<RulesTable>(database, rule(7, "DOMAIN,b.com,DIRECT"))), 7);
        QCOMPARE(await(allLinks(database).get()).size(), 1);
        QCOMPARE(await(allRules(database).get()), (QList<RawRule>{{7, "DOMAIN,b.com,DIRECT"}}));
    }

    void integrityCheckNamesTheMissingField() {
        Database database(path());
        try {
            // Just the id is given. The check fails on the missing rule id before SQLite sees the
            // row, hence InvalidDataError and not an SQLite exception.
            await(put<ProfileRuleLinksTable>(database, ProfileRuleLinksCompanion{.id = QStringLiteral("1")}));
            QFAIL("the write went through");
        } catch (const InvalidDataError& error) {
            QCOMPARE(
                QString::fromStdString(error.what()),
                QStringLiteral("Sorry, ProfileRuleLinksCompanion(id: Value(1), profileId: Value.absent(), "
                               "ruleId: Value.absent(), scene: Value.absent(), order: Value.absent()) cannot "
                               "be used for that because: \n• ruleId: This value was required, but isn't "
                               "present\n"));
        }
    }

    void deletingARuleDeletesItsLinks() {
        Database database(path());
        await(put<RulesTable>(database, rule(1, "a")));
        await(put<ProfileRuleLinksTable>(database, globalLink(1)));
        // The count covers the rule alone: the link removed by the cascade is not part of it.
        QCOMPARE(await(remove<RulesTable>(database, R"("id" = ?1)", {std::int64_t(1)})), 1);
        QVERIFY(await(allLinks(database).get()).isEmpty());
    }

    void watchDeliversAndFollowsItsTables() {
        Database database(path());
        QList<QList<RawRule>> seen;
        auto watch = allRules(database).watch([&](const QList<RawRule>& rules) { seen.append(rules); });
        // The first delivery comes without any write and is awaited, so that the batch below
        // causes a delivery of its own.
        QVERIFY(waitUntil([&] { return seen.size() == 1; }));
        QVERIFY(seen.first().isEmpty());

        Batch batch;
        batch.add([](Connection& c) {
            put<RulesTable>(c, rule(1, "a"));
            put<RulesTable>(c, rule(2, "b"));
        });
        // Two rows in one batch give one delivery that holds both, not one for each row.
        await(database.batch(batch));
        QVERIFY(waitUntil([&] { return seen.size() == 2; }));
        QCOMPARE(seen.last(), (QList<RawRule>{{1, "a"}, {2, "b"}}));

        // Writes elsewhere do not run the query again; a batch runs it once.
        await(database.transaction<void>(
            [](Connection& c) { c.execute(R"(UPDATE "scripts" SET "label" = 'x')"); }));
        await(put<ProfileRuleLinksTable>(database, globalLink(1)));
        await(put<RulesTable>(database, rule(3, "c")));
        QVERIFY(waitUntil([&] { return seen.size() == 3; }));
        // Time for a surplus delivery to arrive. Had the writes to scripts or links run the query,
        // there would be more than three by now.
        QTest::qWait(50);
        QCOMPARE(seen.size(), 3);
    }

    void cascadedDeletesReachLinkWatchers() {
        Database database(path());
        await(put<RulesTable>(database, rule(1, "a")));
        await(put<ProfileRuleLinksTable>(database, globalLink(1)));
        QList<int> sizes;
        // Watches the link table alone, while the delete below names the rules table. The cascade
        // has to be reported as a change of the links too, taking the size from 1 to 0.
        auto watch = allLinks(database).watch(
            [&](const QList<RawProfileRuleLink>& links) { sizes.append(links.size()); });
        QVERIFY(waitUntil([&] { return sizes == QList<int>{1}; }));
        await(remove<RulesTable>(database, R"("id" = ?1)", {std::int64_t(1)}));
        QVERIFY(waitUntil([&] { return sizes == QList<int>({1, 0}); }));
    }

    void watchPassesReadErrorsOn() {
        Database database(path());
        await(put<RulesTable>(database, rule(1, "a")));
        await(put<ProfileRuleLinksTable>(database, globalLink(1)));
        // Raw SQL gets past the typed writes and stores a scene that cannot be read back. The
        // error then comes up when the row is decoded.
        await(database.transaction<void>(
            [](Connection& c) { c.execute(R"(UPDATE "profile_rule_mapping" SET "scene" = 'elsewhere')"); }));
        QString error;
        auto watch = allLinks(database).watch([](const QList<RawProfileRuleLink>&) {},
                                              [&](std::exception_ptr failure) {
                                                  // The failure arrives as an exception pointer, so it
                                                  // has to be thrown again to learn its type.
                                                  try {
                                                      std::rethrow_exception(failure);
                                                  } catch (const RowError& e) {
                                                      error = QString::fromUtf8(e.what());
                                                  }
                                              });
        QVERIFY(waitUntil([&] { return !error.isEmpty(); }));
        QVERIFY2(error.contains(QStringLiteral("elsewhere")), qPrintable(error));
    }

    void destroyedWatchIsSilent() {
        Database database(path());
        int calls = 0;
        auto watch = allRules(database).watch([&](const QList<RawRule>&) { ++calls; });
        // Dropped before the event loop has run, so even the first delivery must not reach the
        // callback.
        watch.reset();
        await(put<RulesTable>(database, rule(1, "a")));
        QTest::qWait(50);
        QCOMPARE(calls, 0);
    }

    void notAmongTakesAnyNumberOfValues() {
        Database database(path());
        // More than the 32766 parameters SQLite allows in a statement by default, so one
        // placeholder for each value would fail. The ids go in as a single JSON text instead.
        constexpr int count = 40000;
        Batch batch;
        batch.add([](Connection& c) {
            for (int id = 1; id <= count + 1; ++id) {
                put<RulesTable>(c, rule(id, QStringLiteral("r")));
            }
        });
        // Tens of thousands of rows take seconds in a Debug build on a busy machine.
        constexpr int limitMs = 60000;
        await(database.batch(batch), limitMs);
        json::array keep;
        // Rows 1 to 40001 are stored and 1 to 40000 are kept, so exactly one row, 40001, is
        // deleted.
        for (int id = 1; id <= count; ++id) {
            keep.push_back(id);
        }
        QCOMPARE(
            await(remove<RulesTable>(database, notAmong("id"), {serializeJson(keep).toStdString()}), limitMs),
            1);
    }

    void closedDatabaseRefusesLaterStatements() {
        Database database(path());
        // Issued before close(), so it still has to finish and return its row id 1. Statements
        // issued after closing are refused.
        auto pending = put<RulesTable>(database, rule(1, "a"));
        await(database.close());
        QCOMPARE(await(std::move(pending)), 1);
        QVERIFY_THROWS_EXCEPTION(DatabaseClosedError, await(allRules(database).get()));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
