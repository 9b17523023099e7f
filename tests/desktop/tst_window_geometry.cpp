/*
 * Checks the sizes and places that the window geometry functions compute, with displays given as
 * plain numbers, so no real screen is needed. startupSize turns a work area into a wished size,
 * fittedTo cuts a size to the display the window opens on, and the second test chains the two in
 * that order. storedPosition decides whether a remembered corner may be used, and centredIn works
 * out a corner from an area. A slot ending in _data fills the rows that the slot of the same name
 * then fetches, one run per row.
 */
#include "desktop/window_geometry.h"

#include <QTest>
#include <limits>

using namespace nelmo;

class TestWindowGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startupSizeFollowsTheDisplay_data() {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("full HD work area: bounded") << QSizeF(1920, 1053) << QSize(960, 680);
        // 84% of 740 is 621.6, rounded to 622, and four thirds of 621.6 is 828.8, rounded to 829.
        // The next row fits the same sum with 645 and 860.
        QTest::newRow("laptop: 4:3 box within the margins") << QSizeF(1366, 740) << QSize(829, 622);
        QTest::newRow("1024 x 768") << QSizeF(1024, 768) << QSize(860, 645);
        QTest::newRow("800 x 600: raised to the minimum") << QSizeF(800, 600) << QSize(720, 520);
        QTest::newRow("narrower than 720") << QSizeF(700, 900) << QSize(880, 620);
        QTest::newRow("lower than 520") << QSizeF(1000, 500) << QSize(880, 620);
        QTest::newRow("no size") << QSizeF(0, 0) << QSize(880, 620);
        // Ordered comparisons with NaN are false, so a check written as width < 720 would let this
        // area through; the row demands the fallback size.
        QTest::newRow("nonsense") << QSizeF(std::numeric_limits<double>::quiet_NaN(), 900) << QSize(880, 620);
    }
    void startupSizeFollowsTheDisplay() {
        QFETCH(QSizeF, area);
        QFETCH(QSize, expected);
        QCOMPARE(startupSize(area), expected);
    }

    // The size from the primary display, cut to the display the window opens on.
    void theWindowNeverExceedsTheDisplayItOpensOn_data() {
        QTest::addColumn<QSizeF>("primary");
        QTest::addColumn<QSize>("openedOn");
        QTest::addColumn<QSize>("expected");
        // 84% of 620 is 520.8, giving 521, while the matching width of 694.4 is raised to 720:
        // each side meets its minimum separately.
        QTest::newRow("1024 x 620 display") << QSizeF(1024, 620) << QSize(1024, 620) << QSize(720, 521);
        QTest::newRow("800 x 600: the smallest window")
            << QSizeF(800, 600) << QSize(800, 600) << kSmallestWindow;
        QTest::newRow("lower than 520") << QSizeF(1000, 500) << QSize(1000, 500) << QSize(880, 500);
        QTest::newRow("narrower than 720") << QSizeF(700, 900) << QSize(700, 900) << QSize(700, 620);
        QTest::newRow("a smaller second display")
            << QSizeF(1920, 1053) << QSize(1024, 600) << QSize(960, 600);
        QTest::newRow("a display without an area") << QSizeF(1920, 1053) << QSize() << QSize(960, 680);
    }
    void theWindowNeverExceedsTheDisplayItOpensOn() {
        QFETCH(QSizeF, primary);
        QFETCH(QSize, openedOn);
        QFETCH(QSize, expected);
        QCOMPARE(fittedTo(startupSize(primary), openedOn), expected);
    }

    void storedPositionOnlyWhileTheTitleBarIsReachable_data() {
        QTest::addColumn<std::optional<double>>("left");
        QTest::addColumn<std::optional<double>>("top");
        QTest::addColumn<std::optional<QPoint>>("expected");
        const std::optional<double> none;
        QTest::newRow("never stored") << none << none << std::optional<QPoint>();
        QTest::newRow("(0, 0) counts as none")
            << std::optional(0.0) << std::optional(0.0) << std::optional<QPoint>();
        QTest::newRow("on the display")
            << std::optional(300.0) << std::optional(200.0) << std::optional(QPoint(300, 200));
        QTest::newRow("partly off to the left")
            << std::optional(-50.0) << std::optional(100.0) << std::optional(QPoint(-50, 100));
        QTest::newRow("on the second display")
            << std::optional(2000.0) << std::optional(100.0) << std::optional(QPoint(2000, 100));
        // A 680 high window at -600 still shows its lowest 80 rows, but its title bar can't be
        // grabbed.
        QTest::newRow("bar above the display")
            << std::optional(100.0) << std::optional(-600.0) << std::optional<QPoint>();
        // The second display covers x from 1920 up to, not including, 1920 + 1024 = 2944.
        QTest::newRow("right of every display")
            << std::optional(3000.0) << std::optional(100.0) << std::optional<QPoint>();
        QTest::newRow("below every display")
            << std::optional(100.0) << std::optional(1080.0) << std::optional<QPoint>();
    }
    void storedPositionOnlyWhileTheTitleBarIsReachable() {
        QFETCH(std::optional<double>, left);
        QFETCH(std::optional<double>, top);
        QFETCH(std::optional<QPoint>, expected);
        const QList<QRect> workAreas{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1024, 768)};
        // Designated initializers must follow the order of declaration, so top comes before left
        // here although the columns run the other way.
        const WindowProps props{.top = top, .left = left};
        QCOMPARE(storedPosition(props, QSize(960, 680), workAreas), expected);
    }

    void centredInTheWorkArea() {
        // 1920 + (1024 - 960) / 2 = 1952 and 40 + (728 - 680) / 2 = 64.
        QCOMPARE(centredIn(QSize(960, 680), QRect(1920, 40, 1024, 728)), QPoint(1952, 64));
    }
};

QTEST_APPLESS_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
