#include "ui/kit/popup_placement.h"

#include <QTest>

using namespace nelmo;

class TestPopupPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cardPosition_data() {
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QSizeF>("card");
        QTest::addColumn<QPointF>("position");
        // An area of 900 × 600; the target is a 48-wide button at `target`.
        const QSizeF card(216, 150);
        QTest::newRow("room everywhere: right edge on the button's")
            << QPointF(400, 100) << card << QPointF(232, 92);
        QTest::newRow("near the right edge") << QPointF(800, 100) << card << QPointF(632, 92);
        QTest::newRow("near the bottom right corner") << QPointF(880, 560) << card << QPointF(668, 434);
        QTest::newRow("at the top") << QPointF(400, 0) << card << QPointF(232, 0);
        QTest::newRow("at the left edge") << QPointF(0, 100) << card << QPointF(0, 92);
        QTest::newRow("a card wider than the area sits at its left")
            << QPointF(400, 100) << QSizeF(1000, 150) << QPointF(0, 92);
        QTest::newRow("a card taller than the area sits at its top")
            << QPointF(400, 100) << QSizeF(216, 700) << QPointF(232, 0);
    }
    void cardPosition() {
        QFETCH(QPointF, target);
        QFETCH(QSizeF, card);
        QFETCH(QPointF, position);
        QCOMPARE(popupCardPosition(popupAnchorPoint(target), card, QSizeF(900, 600)), position);
    }

    void pillList_data() {
        QTest::addColumn<double>("areaHeight");
        QTest::addColumn<double>("pillTop");
        QTest::addColumn<bool>("upward");
        QTest::addColumn<double>("maxHeight");
        // A pill 48 high: below it lie area - top - 48 - 24, above it top - 24.
        QTest::newRow("room below: down, at most 360") << 800.0 << 100.0 << false << 360.0;
        QTest::newRow("199 below, more above: up") << 800.0 << 529.0 << true << 360.0;
        QTest::newRow("200 below is enough: down") << 800.0 << 528.0 << false << 200.0;
        QTest::newRow("short area, less below than above: up, at least 140")
            << 300.0 << 150.0 << true << 140.0;
        QTest::newRow("short area, less above than below: down, at least 140")
            << 300.0 << 60.0 << false << 168.0;
        QTest::newRow("hardly any room: toward the larger, at least 140") << 100.0 << 30.0 << true << 140.0;
    }
    void pillList() {
        QFETCH(double, areaHeight);
        QFETCH(double, pillTop);
        QFETCH(bool, upward);
        QFETCH(double, maxHeight);
        QCOMPARE(pillListPlacement(pillTop, 48, areaHeight), (PillListPlacement{upward, maxHeight}));
    }
};

QTEST_GUILESS_MAIN(TestPopupPlacement)
#include "tst_popup_placement.moc"
