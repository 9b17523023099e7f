// The requests and logs lists: snapshots handed over once per period, shown newest first, moved by
// one removal and one insertion per hand-over, never reset.

#include "common/timer_source.h"
#include "l10n/app_localizations.h"
#include "state/bounded_list_notifier.h"
#include "support/model_changes.h"
#include "support/virtual_time.h"
#include "ui/monitor/logs_view_model.h"
#include "ui/monitor/requests_view_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// A bounded list that a test can drive by hand: it makes append public and can swap the whole
// list.
template <class T>
class SmallList : public BoundedListNotifier<T> {
public:
    explicit SmallList(qsizetype capacity)
        : BoundedListNotifier<T>(QStringLiteral("list"), capacity) {}
    using BoundedListNotifier<T>::append;
    // Replaces the state in one step, unlike append, to play a list that was cleared. The this->
    // is needed because the base class depends on T.
    void replaceByEmpty(qsizetype capacity) { this->set(FixedList<T>(capacity)); }
};

// The fixed time makes lines with the same payload and level equal.
Log line(const QString& payload, LogLevel level = LogLevel::info) {
    return Log{.logLevel = level, .payload = payload, .dateTime = QStringLiteral("2024-05-01 08:30:00")};
}

// Reads top to bottom, so the newest line comes first, the reverse of the order of appending.
QStringList payloads(const QAbstractItemModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out.append(model.index(row, 0).data(LogsViewModel::payloadRole).toString());
    }
    return out;
}

} // namespace

class TestFollowedRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lists here run oldest first. The step is what remains around the longest end of shown that
    // is also the start of next: dropped lines lie before it, appended ones after it.
    void stepFromShownToNext_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<int>("appended");
        QTest::newRow("same") << QStringList{"a", "b"} << QStringList{"a", "b"} << 0 << 0;
        QTest::newRow("grown") << QStringList{"a", "b"} << QStringList{"a", "b", "c"} << 0 << 1;
        // Only c is common: a and b fall off the front (2), d and e join at the end (2).
        QTest::newRow("full and pushed")
            << QStringList{"a", "b", "c"} << QStringList{"c", "d", "e"} << 2 << 2;
        // Equal lines are why the longest overlap counts: two kept lines leave one to append. An
        // overlap of one would fit too, but would drop one and append two.
        QTest::newRow("equal lines") << QStringList{"x", "x"} << QStringList{"x", "x", "x"} << 0 << 1;
        // With no overlap everything shown goes and everything in next is new.
        QTest::newRow("nothing kept") << QStringList{"a", "b"} << QStringList{"c"} << 2 << 1;
        QTest::newRow("from empty") << QStringList{} << QStringList{"a"} << 0 << 1;
        QTest::newRow("emptied") << QStringList{"a", "b"} << QStringList{} << 2 << 0;
    }
    void stepFromShownToNext() {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, next);
        QFETCH(int, dropped);
        QFETCH(int, appended);
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(followStep(QList<QString>(shown), QList<QString>(next)), (FollowStep{dropped, appended}));
    }

    // A burst shows once, a period after its first event, newest on top; later events and lines pushed
    // out of the bounded list move the rows by inserts at the top and removals at the bottom.
    void burstsAreHandedOverOncePerPeriodWithoutReset() {
        test::VirtualTime clock;
        // The bound of 60 takes the first burst of 50 whole, but not the 20 lines that follow.
        SmallList<Log> logs(60);
        LogsViewModel model(logs);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        // The 50 appends spread over 100 ms, less than one period, so nothing has been handed over
        // when the loop ends.
        for (int i = 0; i < 50; ++i) {
            logs.append(line(QString::number(i)));
            clock.advance(2ms);
        }
        QCOMPARE(model.rowCount(), 0);
        // This reaches exactly one period after the first line. If each line restarted the wait,
        // the hand-over would still be 98 ms away.
        clock.advance(FollowedListModel::updatePeriod - 100ms);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.rowCount(), 50);
        QCOMPARE(payloads(model).first(), QStringLiteral("49"));
        QCOMPARE(payloads(model).last(), QStringLiteral("0"));

        for (int i = 50; i < 70; ++i) {
            logs.append(line(QString::number(i)));
        }
        clock.advance(FollowedListModel::updatePeriod);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 60);
        QCOMPARE(payloads(model).first(), QStringLiteral("69"));
        QCOMPARE(payloads(model).last(), QStringLiteral("10"));
        QCOMPARE(reset.count(), 0);
    }

    // A burst past the bound with a level chosen: one insertion and one removal per hand-over, only the
    // chosen level's lines, and never more than the bound holds.
    void aFilteredBurstPastTheBoundIsOneInsertion() {
        test::VirtualTime clock;
        SmallList<Log> logs(40);
        LogsViewModel model(logs);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Keywords match the level of a line, so only the even numbers below, logged as errors,
        // are shown.
        model.addKeyword(QStringLiteral("error"));
        for (int i = 0; i < 40; ++i) {
            logs.append(line(QString::number(i), i % 2 == 0 ? LogLevel::error : LogLevel::info));
        }
        clock.advance(FollowedListModel::updatePeriod);
        // Half of the 40 lines are errors.
        QCOMPARE(model.rowCount(), 20);
        // Created after the first hand-over, so only the second one is counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // 60 lines pass through a list of 40, leaving 60 to 99. All 20 shown rows are gone by
        // then, and errors 40 to 58 came and went between two hand-overs without being shown.
        for (int i = 40; i < 100; ++i) {
            logs.append(line(QString::number(i), i % 2 == 0 ? LogLevel::error : LogLevel::info));
        }
        clock.advance(FollowedListModel::updatePeriod);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 1);
        // The errors still held are 60, 62 and so on up to 98, which makes 20 again.
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(payloads(model).first(), QStringLiteral("98"));
        QCOMPARE(payloads(model).last(), QStringLiteral("60"));
    }

    void replacedByAnEmptyListEmptiesAtTheNextHandOver() {
        test::VirtualTime clock;
        SmallList<TrackerInfo> requests(10);
        requests.append(TrackerInfo{.id = QStringLiteral("1")});
        RequestsViewModel model(requests);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // What the list holds at construction is shown right away; only later changes wait for the
        // period.
        QCOMPARE(model.rowCount(), 1);
        QSignalSpy countChanged(&model, &FollowedListModel::countChanged);
        requests.replaceByEmpty(10);
        clock.advance(FollowedListModel::updatePeriod);
        QCOMPARE(model.rowCount(), 0);
        // The count is announced once for the hand-over.
        QCOMPARE(countChanged.count(), 1);
    }

    // A request's age reads in the language the user switched to while the page stayed alive.
    void theRequestsAgesFollowTheLanguage() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        SmallList<TrackerInfo> requests(10);
        // Starting at the current time of the shared timer source puts both ages in the youngest
        // range, so the expected wording is fixed without a virtual clock.
        requests.append(TrackerInfo{.id = QStringLiteral("1"), .start = timerSource().now()});
        requests.append(TrackerInfo{.id = QStringLiteral("2"), .start = timerSource().now()});
        RequestsViewModel model(requests);
        test::ModelChanges changes(model);
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        const QString subtitle = model.index(0).data(trackerSubtitleRole).toString();
        // Restored before the comparisons, since a failing one returns and would leave Russian on
        // for the following tests.
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        // Two switches give two changes, each over both rows.
        QCOMPARE(changes.lines(),
                 (QStringList{QStringLiteral("change 0-1 subtitle"), QStringLiteral("change 0-1 subtitle")}));
        QVERIFY(subtitle.startsWith(QStringLiteral("Только что")));
    }

    void keywordsAndQueryFilterTheLines_data() {
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        // Expected lines are newest first, so they read in reverse of the appends in the test
        // body.
        QTest::newRow("error level") << QStringList{"error"} << QString()
                                     << QStringList{"disk full", "Err 2"};
        // A line has one level and must match every keyword, so two levels together show nothing.
        QTest::newRow("two levels") << QStringList{"error", "warning"} << QString() << QStringList{};
        // The query ignores case and looks at level and text: "disk full" matches through its
        // level, "terrible" through its text although it is an info line.
        QTest::newRow("ERR in level or text")
            << QStringList{} << QStringLiteral("ERR") << QStringList{"disk full", "terrible", "Err 2"};
        QTest::newRow("none") << QStringList{} << QString()
                              << QStringList{"disk full", "terrible", "slow", "Err 2"};
    }
    void keywordsAndQueryFilterTheLines() {
        QFETCH(QStringList, keywords);
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        SmallList<Log> logs(10);
        logs.append(line(QStringLiteral("Err 2"), LogLevel::error));
        logs.append(line(QStringLiteral("slow"), LogLevel::warning));
        logs.append(line(QStringLiteral("terrible")));
        logs.append(line(QStringLiteral("disk full"), LogLevel::error));
        // The lines are in place before the model is built, and filters take effect at once, so
        // this test needs no clock.
        LogsViewModel model(logs);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        for (const QString& keyword : keywords) {
            model.addKeyword(keyword);
        }
        model.setQuery(query);
        QCOMPARE(payloads(model), shown);
        // Both filters have to be cleared to see all four lines again, and even that must go by
        // row changes and not by a reset.
        model.setKeywords({});
        model.setQuery({});
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(reset.count(), 0);
    }

    void levelsHaveTheirColours_data() {
        // The level travels as an int and is cast back in the test.
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("debug") << int(LogLevel::debug) << QColor::fromRgba(0xFFBDBDBD);
        // An invalid QColor stands for no colour of its own, where Theme::logLevelColor answers
        // with an empty QVariant.
        QTest::newRow("info keeps the text colour") << int(LogLevel::info) << QColor();
        QTest::newRow("warning") << int(LogLevel::warning) << QColor::fromRgba(0xFFFF950D);
        QTest::newRow("error") << int(LogLevel::error) << QColor::fromRgba(0xFFFF5252);
        QTest::newRow("silent") << int(LogLevel::silent) << QColor::fromRgba(0xFF616161);
    }
    void levelsHaveTheirColours() {
        QFETCH(int, level);
        QFETCH(QColor, colour);
        QCOMPARE(levelColor(LogLevel(level)), colour);
    }
};

// QColor and the models work without a GUI application, so the core one is enough.
QTEST_GUILESS_MAIN(TestFollowedRows)
#include "tst_followed_rows.moc"
