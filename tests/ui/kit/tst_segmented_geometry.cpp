#include "ui/kit/segmented_geometry.h"

#include <QTest>

using namespace nelmo::segmented;

class TestSegmentedGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowLayout_data() {
        QTest::addColumn<double>("minWidth");
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<double>("segmentWidth");
        QTest::addColumn<double>("width");
        // Labels 40, 60 and 50 wide and 16 high; two one-unit spacers.
        QTest::newRow("tight width shares it out") << 300.0 << 300.0 << 298.0 / 3 << 300.0;
        QTest::newRow("narrow maximum cuts every segment") << 0.0 << 180.0 << 178.0 / 3 << 180.0;
        QTest::newRow("room to spare: widest label plus 20") << 0.0 << 300.0 << 80.0 << 242.0;
        QTest::newRow("a minimum widens the segments") << 290.0 << 400.0 << 96.0 << 290.0;
    }
    void rowLayout() {
        QFETCH(double, minWidth);
        QFETCH(double, maxWidth);
        QFETCH(double, segmentWidth);
        QFETCH(double, width);
        const RowLayout row = layoutRow({{40, 16}, {60, 16}, {50, 16}}, minWidth, maxWidth);
        QCOMPARE(row.segmentWidth, segmentWidth);
        QCOMPARE(row.width, width);
        QCOMPARE(row.height, 28.0);
    }

    void aTallLabelRaisesTheRow() { QCOMPARE(layoutRow({{40, 16}, {40, 33}}, 0, 400).height, 33.0); }

    void closestSegment_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("index");
        // Three segments of 80 with spacers: 0–80, 81–161, 162–242.
        QTest::newRow("left of the row") << -30.0 << 0;
        QTest::newRow("inside the first") << 10.0 << 0;
        QTest::newRow("on the first's right edge") << 80.0 << 0;
        QTest::newRow("in the spacer") << 80.5 << 1;
        QTest::newRow("inside the last") << 200.0 << 2;
        QTest::newRow("right of the row") << 900.0 << 2;
    }
    void closestSegment() {
        QFETCH(double, x);
        QFETCH(int, index);
        QCOMPARE(closestSegmentIndex(x, 3, 80), index);
    }

    void dragAway_data() {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("tooFar");
        // A bar of 242 × 28.
        QTest::newRow("inside") << QPointF(100, 10) << false;
        QTest::newRow("50 below") << QPointF(100, 78) << false;
        QTest::newRow("51 below") << QPointF(100, 79) << true;
        QTest::newRow("51 left") << QPointF(-51, 10) << true;
        QTest::newRow("diagonal within 50") << QPointF(-30, -30) << false;
        QTest::newRow("diagonal beyond 50") << QPointF(-36, -36) << true;
    }
    void dragAway() {
        QFETCH(QPointF, position);
        QFETCH(bool, tooFar);
        QCOMPARE(draggedTooFar(position, QSizeF(242, 28)), tooFar);
    }

    void heldThumbKeepsItsOuterEdgeAtTheEnds_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRectF>("scaled");
        // Segments of 80 in a row 28 high; the thumb is its segment grown by 1 on each side (82 wide).
        QTest::newRow("leftmost keeps its left edge") << 0 << QRectF(-1, 0.7, 77.9, 26.6);
        QTest::newRow("in between shrinks about its centre") << 1 << QRectF(82.05, 0.7, 77.9, 26.6);
        QTest::newRow("rightmost keeps its right edge") << 2 << QRectF(165.1, 0.7, 77.9, 26.6);
    }
    void heldThumbKeepsItsOuterEdgeAtTheEnds() {
        QFETCH(int, index);
        QFETCH(QRectF, scaled);
        const RowLayout row{80, 28, 242};
        const QRectF thumb = scaledThumb(thumbTarget(index, row), kPressedScale, locationOf(index, 3));
        QVERIFY2(qAbs(thumb.left() - scaled.left()) < 1e-9, qPrintable(QString::number(thumb.left())));
        QVERIFY(qAbs(thumb.top() - scaled.top()) < 1e-9);
        QVERIFY(qAbs(thumb.width() - scaled.width()) < 1e-9);
        QVERIFY(qAbs(thumb.height() - scaled.height()) < 1e-9);
    }

    void anInterruptedSlideIsFittedToTheRow() {
        const RowLayout row{80, 28, 242};
        QCOMPARE(moveThumbRectInBound(QRectF(-20, 3, 300, 10), row, 3), QRectF(-1, 0, 244, 28));
        QCOMPARE(moveThumbRectInBound(QRectF(50, 3, 60, 10), row, 3), QRectF(50, 0, 60, 28));
    }

    void theSpringIsCriticallyDamped() {
        QCOMPARE(springProgress(0), 0.0);
        // No overshoot on the way, and within a thousandth of the end when it is declared done.
        double previous = 0;
        for (double ms = 10; ms < kSpringDurationMs; ms += 10) {
            const double value = springProgress(ms);
            QVERIFY(value > previous && value < 1);
            previous = value;
        }
        QVERIFY(1 - springProgress(kSpringDurationMs - 0.01) < 1e-3);
        QCOMPARE(springProgress(kSpringDurationMs), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestSegmentedGeometry)
#include "tst_segmented_geometry.moc"
