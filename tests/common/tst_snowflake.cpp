/*
 * Checks how ids are put together from a timestamp, a fixed middle part and a sequence. The first
 * three tests hand the generator a lambda as its clock, so they can expect exact timestamps and
 * sequences, which two helpers cut back out of the id. The last test uses the shared instance from
 * several threads and can only check sign, middle part and uniqueness.
 */
#include "common/snowflake.h"

#include <QTest>
#include <thread>
#include <vector>

using namespace nelmo;

namespace {

constexpr qint64 start = 1704067200000 + 86'400'000; // one day after the epoch of the ids

// The milliseconds since the epoch sit above the low 22 bits: 10 fixed bits and 12 of sequence.
qint64 timestampOf(qint64 id) {
    return (id >> 22) + Snowflake::epochMs;
}

qint64 sequenceOf(qint64 id) {
    return id & Snowflake::sequenceMask;
}

} // namespace

class TestSnowflake : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutUnderFakeClock() {
        qint64 now = start;
        Snowflake snowflake([&] { return now; });
        const qint64 first = snowflake.id();
        // One day after the epoch is 86400000 ms; 0x1000 is a 1 in bits 12 to 21, with sequence 0.
        QCOMPARE(first, (qint64(86'400'000) << 22) | 0x1000);
        QCOMPARE(sequenceOf(first), 0);
        QCOMPARE((first >> 12) & 0x3ff, 1);
        const qint64 second = snowflake.id();
        QCOMPARE(second, first + 1);
        now += 3;
        const qint64 third = snowflake.id();
        QCOMPARE(timestampOf(third), start + 3);
        QCOMPARE(sequenceOf(third), 0);
    }

    void sequenceOverflowWaitsForTheNextMillisecond() {
        int reads = 0;
        // The first 4097 reads give the same millisecond. At one read per id, 4096 ids use up
        // sequences 0 to 4095, the next id still reads the full millisecond, and only a further
        // read moves on.
        Snowflake snowflake([&] { return reads++ < 4097 ? start : start + 1; });
        qint64 last = 0;
        for (int i = 0; i < 4096; ++i) {
            last = snowflake.id();
        }
        QCOMPARE(sequenceOf(last), 4095);
        const qint64 next = snowflake.id();
        QCOMPARE(timestampOf(next), start + 1);
        QCOMPARE(sequenceOf(next), 0);
    }

    // An NTP correction sets the clock back: ids keep growing from the last millisecond instead of failing.
    void clockSetBackContinues() {
        qint64 now = start;
        Snowflake snowflake([&] { return now; });
        qint64 last = snowflake.id();
        now -= 5;
        for (int i = 0; i < 5000; ++i) {
            const qint64 id = snowflake.id();
            QVERIFY(id > last);
            last = id;
        }
        // With the clock stuck 5 ms back, waiting for it would never end. Of the 5001 ids, 4096
        // fill the first millisecond and 905 spill into the next.
        QCOMPARE(timestampOf(last), start + 1);
        now = start + 10;
        const qint64 caughtUp = snowflake.id();
        QCOMPARE(timestampOf(caughtUp), start + 10);
        QCOMPARE(sequenceOf(caughtUp), 0);
    }

    void systemIdsArePositiveAndUniqueAcrossThreads() {
        std::vector<std::vector<qint64>> made(4);
        std::vector<std::thread> threads;
        for (auto& ids : made) {
            threads.emplace_back([&ids] {
                for (int i = 0; i < 5000; ++i) {
                    ids.push_back(Snowflake::instance().id());
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        QSet<qint64> seen;
        for (const auto& ids : made) {
            for (const qint64 id : ids) {
                QVERIFY(id > 0);
                QCOMPARE((id >> 12) & 0x3ff, 1);
                seen.insert(id);
            }
        }
        // The set swallows duplicates, so 4 times 5000 ids survive only if no two threads got the
        // same one.
        QCOMPARE(seen.size(), 20000);
    }
};

QTEST_GUILESS_MAIN(TestSnowflake)
#include "tst_snowflake.moc"
