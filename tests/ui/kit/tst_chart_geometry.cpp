/*
 * Checks the arithmetic behind two charts without painting either. For the donut, values become
 * weighted slices, the slices become arcs with gaps between them, and two sets of slices blend
 * into each other. For the line chart, two series are scaled together into a unit range, moved
 * point by point towards new values and turned into a smooth path. The expected numbers are worked
 * out by hand or from the same formula, so a change to a formula has to be made here too.
 */
#include "ui/kit/charts/donut_geometry.h"
#include "ui/kit/charts/dual_line_geometry.h"

#include <QPainterPath>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace nelmo;

namespace {

const QColor kBlue = QColor::fromRgba(0xFF3B82F6);
const QColor kGreen = QColor::fromRgba(0xFF10B981);

QList<DonutSlice> slicesOf(const QList<double>& values) {
    QList<DonutSlice> slices;
    for (double value : values) {
        // The size before the append is the slice's index, so slices at even places are blue and
        // those at odd places green.
        slices.append(DonutSlice::ofValue(value, slices.size() % 2 ? kGreen : kBlue));
    }
    return slices;
}

QList<QPointF> pointsOf(const QList<double>& ys) {
    QList<QPointF> points;
    for (double y : ys) {
        // The index serves as x: {4, 0} becomes (0, 4) and (1, 0).
        points.append(QPointF(double(points.size()), y));
    }
    return points;
}

} // namespace

class TestChartGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void donutRing() {
        // A 100 box with a stroke of 10: the centre line has diameter 90.
        const DonutGeometry ring = donutGeometry(slicesOf({0, 0}), QSizeF(100, 120), 10);
        // The shorter side sets the diameter, 100 - 10 = 90, while the centre is the middle of the
        // whole 100 by 120 box.
        QCOMPARE(ring.center, QPointF(50, 60));
        QCOMPARE(ring.diameter, 90.0);
        // asin(10 / 90) is half the angle that a chord as long as the stroke spans on the centre
        // line. Doubled and widened by 1.2, it gives a gap of about 0.267 radians.
        const double gap = 2 * std::asin(10.0 / 90.0) * 1.2;
        QCOMPARE(ring.arcs.size(), 2);
        // The ring begins half a gap after -pi/2, so the gap between the last arc and the first is
        // centred on that angle.
        QCOMPARE(ring.arcs[0].start, gap / 2 - std::numbers::pi / 2);
        // All values zero: every weight is 1, so the arcs are equal.
        QCOMPARE(ring.arcs[0].sweep, ring.arcs[1].sweep);
        // Two arcs leave two gaps: what remains of the full turn, about 5.749 radians, is halved
        // to 2.874.
        QCOMPARE(ring.arcs[0].sweep, (2 * std::numbers::pi - 2 * gap) / 2);
        QCOMPARE(ring.arcs[1].start, ring.arcs[0].start + ring.arcs[0].sweep + gap);
    }

    void donutDrawsNothing_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("no values") << QList<double>{} << QSizeF(100, 100);
        // A slice weighs its value plus one, so -1 weighs nothing, while the zeros in donutRing
        // weigh 1 each.
        QTest::newRow("no weight") << QList<double>{-1, -1} << QSizeF(100, 100);
        // This box leaves a centre line of diameter 15 - 10 = 5, and asin(10 / 5) has no value, so
        // no gap could be worked out.
        QTest::newRow("box no wider than the stroke") << QList<double>{1, 2} << QSizeF(15, 15);
    }
    void donutDrawsNothing() {
        QFETCH(QList<double>, values);
        QFETCH(QSizeF, size);
        QVERIFY(donutGeometry(slicesOf(values), size, 10).arcs.isEmpty());
    }

    void aWeightlessSliceTakesNoPlace() {
        const DonutGeometry ring = donutGeometry(slicesOf({-1, 5}), QSizeF(100, 100), 10);
        QCOMPARE(ring.arcs.size(), 1);
        // Green is the colour of the second slice, so the arc that is left belongs to the 5.
        QCOMPARE(ring.arcs[0].color, kGreen);
        // The start is the half gap of a first arc: the dropped slice leaves neither an arc nor a
        // gap of its own.
        QCOMPARE(ring.arcs[0].start, std::asin(10.0 / 90.0) * 1.2 - std::numbers::pi / 2);
    }

    void donutBlend_data() {
        QTest::addColumn<QList<double>>("from");
        QTest::addColumn<QList<double>>("to");
        QTest::addColumn<double>("t");
        QTest::addColumn<QList<double>>("weights");
        // The weights are 1 and 100, and their geometric middle is 10. Made into a slice again,
        // that weighs 11; a straight blend would come out near 50.
        QTest::newRow("geometric half way")
            << QList<double>{0} << QList<double>{99} << 0.5 << QList<double>{11};
        // A blended value is made into a slice again, which adds one once more.
        QTest::newRow("start") << QList<double>{0, 9} << QList<double>{99, 9} << 0.0 << QList<double>{2, 11};
        QTest::newRow("end") << QList<double>{0, 9} << QList<double>{99, 9} << 1.0 << QList<double>{101, 11};
        // The value weighs 0.05, which is below 0.1, so the blended value is 0 and the new slice
        // weighs 1.
        QTest::newRow("below 0.1 transforms to 0")
            << QList<double>{-0.95} << QList<double>{-0.95} << 0.5 << QList<double>{1};
        // Slices of different counts have no partners to blend with. The new ones are used as they
        // are, so one is added only once: 99 gives 100 and 9 gives 10.
        QTest::newRow("other length: the new values at once")
            << QList<double>{0} << QList<double>{99, 9} << 0.5 << QList<double>{100, 10};
    }
    void donutBlend() {
        QFETCH(QList<double>, from);
        QFETCH(QList<double>, to);
        QFETCH(double, t);
        QFETCH(QList<double>, weights);
        const QList<DonutSlice> blended = blendDonutSlices(slicesOf(from), slicesOf(to), t);
        QCOMPARE(blended.size(), weights.size());
        for (qsizetype i = 0; i < weights.size(); ++i) {
            QVERIFY2(std::abs(blended[i].weight - weights[i]) < 1e-9,
                     qPrintable(QString::number(blended[i].weight)));
            // The colour is the target's from the start of the blend; only the weight moves with
            // t.
            QCOMPARE(blended[i].color, slicesOf(to)[i].color);
        }
    }

    void normalizedSeries_data() {
        QTest::addColumn<QList<QPointF>>("first");
        QTest::addColumn<QList<QPointF>>("second");
        QTest::addColumn<QList<QPointF>>("normalFirst");
        QTest::addColumn<QList<QPointF>>("normalSecond");
        QTest::newRow("one series empty: both empty")
            << pointsOf({1, 2}) << QList<QPointF>{} << QList<QPointF>{} << QList<QPointF>{};
        // The largest y of both series is 4, so 2 becomes 0.5 and 1 becomes 0.25. The x values 0
        // to 2 spread over 0 to 1.
        QTest::newRow("scaled by the larger of both")
            << pointsOf({0, 2, 1}) << pointsOf({4, 0, 0}) << QList<QPointF>{{0, 0}, {0.5, 0.5}, {1, 0.25}}
            << QList<QPointF>{{0, 1}, {0.5, 0}, {1, 0}};
        // The cut comes before the scaling: the two points kept span x from 0 to 1, so the second
        // lands on 1 and not on 0.5.
        QTest::newRow("cut to the shorter from the start")
            << pointsOf({1, 1, 1}) << pointsOf({2, 2}) << QList<QPointF>{{0, 0.5}, {1, 0.5}}
            << QList<QPointF>{{0, 1}, {1, 1}};
        // Here both the x range and the largest y are 0, and dividing by either would give no
        // usable number.
        QTest::newRow("equal x at 0, y at or below 0 on the bottom")
            << QList<QPointF>{{3, -1}, {3, 0}} << QList<QPointF>{{5, 0}, {9, -2}}
            << QList<QPointF>{{0, 0}, {0, 0}} << QList<QPointF>{{0, 0}, {0, 0}};
        // The range is 10 to 20, so 0 maps to (0 - 10) / 10 = -1 and 30 maps to 2. Points outside
        // the range are not held to it.
        QTest::newRow("second series takes the first one's x range")
            << QList<QPointF>{{10, 1}, {20, 1}} << QList<QPointF>{{0, 1}, {30, 1}}
            << QList<QPointF>{{0, 1}, {1, 1}} << QList<QPointF>{{-1, 1}, {2, 1}};
    }
    void normalizedSeries() {
        QFETCH(QList<QPointF>, first);
        QFETCH(QList<QPointF>, second);
        QFETCH(QList<QPointF>, normalFirst);
        QFETCH(QList<QPointF>, normalSecond);
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        QCOMPARE(normalizeSeries(first, second), (NormalizedSeries{normalFirst, normalSecond}));
    }

    void lerpKeepsPointsWithoutAPast() {
        const QList<QPointF> from{{0, 0}};
        const QList<QPointF> to{{1, 1}, {0.5, 0.5}};
        // The first point goes a quarter of the way. The second has no point to come from and
        // stands at its target at once.
        QCOMPARE(lerpSeries(from, to, 0.25), (QList<QPointF>{{0.25, 0.25}, {0.5, 0.5}}));
        QVERIFY(lerpSeries(from, {}, 0.5).isEmpty());
    }

    void smoothPathPassesThroughMidpoints() {
        const QPainterPath path = smoothPath({{0, 0}, {0.5, 1}, {1, 0}}, QSizeF(100, 50));
        // Move, one curve to the midpoint of the last two points (kept as a cubic: three elements), line.
        QCOMPARE(path.elementCount(), 5);
        // Painter coordinates grow downwards, so a normal y of 0 lies on the bottom edge, at 50.
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 50));
        // Elements 1 to 3 are the cubic, and the last of them is its end: the midpoint of (50, 0)
        // and (100, 50).
        QCOMPARE(QPointF(path.elementAt(3)), QPointF(75, 25));
        QCOMPARE(QPointF(path.elementAt(4)), QPointF(100, 50));
    }

    void heightFactorIsHeld_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("held");
        // Factors are held between 0.2 and 1, and one inside that range passes unchanged.
        QTest::newRow("too small") << 0.1 << 0.2;
        QTest::newRow("too large") << 1.5 << 1.0;
        QTest::newRow("within") << 0.7 << 0.7;
    }
    void heightFactorIsHeld() {
        QFETCH(double, factor);
        QFETCH(double, held);
        QCOMPARE(clampHeightFactor(factor), held);
    }
};

QTEST_GUILESS_MAIN(TestChartGeometry)
#include "tst_chart_geometry.moc"
