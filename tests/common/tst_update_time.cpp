/*
 * Checks the time stamped on an update: the current time cut to whole seconds, moved on when that
 * would not be later than the previous update. The clock stands at 08:30:00.7 for each row.
 */
#include "common/update_time.h"
#include "support/virtual_time.h"

#include <QTest>

using namespace nelmo;

class TestUpdateTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholeSecondsAfterThePrevious_data() {
        QTest::addColumn<std::optional<DateTime>>("previous");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first update") << std::optional<DateTime>() << "2024-05-01T08:30:00";
        QTest::newRow("previous long ago")
            << std::optional<DateTime>(DateTime::parse(u"2024-04-01T08:00:00.5")) << "2024-05-01T08:30:00";
        // Cut to the second, now is 08:30:00, which is before 00.9, so the result moves to
        // 08:30:01.
        QTest::newRow("previous in the same second")
            << std::optional<DateTime>(DateTime::parse(u"2024-05-01T08:30:00.9")) << "2024-05-01T08:30:01";
    }
    void wholeSecondsAfterThePrevious() {
        QFETCH(std::optional<DateTime>, previous);
        QFETCH(QString, expected);
        // The clock is not passed on; it has to stay alive during the call below.
        test::VirtualTime time(DateTime::parse(u"2024-05-01T08:30:00.7"));
        QCOMPARE(updateTimeAfter(previous).toIso8601(), DateTime::parse(expected).toIso8601());
    }
};

QTEST_GUILESS_MAIN(TestUpdateTime)
#include "tst_update_time.moc"
