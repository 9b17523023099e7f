/*
 * Checks the arithmetic of a masonry layout, in which each child goes to the highest free place
 * among the columns. originFor() picks the column and offset from the bottoms of the columns, and
 * layout() uses such places to give each child a rectangle and the whole a size. Heights come from
 * a callback, so the tests need no real items.
 */
#include "ui/kit/masonry_layout.h"

#include <QTest>

using namespace nelmo::masonry;

namespace {

// Every content-high child is as tall as its height in the list.
ContentHeight heightsOf(const QList<double>& heights) {
    // The list is captured by copy, so a temporary may be passed. value() gives 0 beyond its end,
    // so children that need no content height can go without an entry.
    return [heights](int index, double) { return heights.value(index); };
}

} // namespace

class TestMasonryLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void origin_data() {
        QTest::addColumn<QList<double>>("bottoms");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("offset");
        QTest::newRow("all level: the first column") << QList<double>{0, 0, 0} << 1 << 0 << 0.0;
        QTest::newRow("the lowest column") << QList<double>{30, 10, 20} << 1 << 1 << 10.0;
        // A run of columns starts at its tallest bottom: over 10 and 0 a child two wide begins at
        // 10.
        QTest::newRow("a wide child waits for room") << QList<double>{10, 0} << 2 << 0 << 10.0;
        // A difference of 0.5 counts as level and the leftmost column wins, but the offset is
        // still that column's own 100.5; a difference of 1.1 in the next row does not.
        QTest::newRow("nearly level counts as level") << QList<double>{100.5, 100} << 1 << 0 << 100.5;
        QTest::newRow("just beyond the tolerance") << QList<double>{101.1, 100} << 1 << 1 << 100.0;
        QTest::newRow("leftmost run at the height") << QList<double>{50, 0, 0, 50, 0, 0} << 2 << 1 << 0.0;
        // The runs of two start at 40, 40 and 10, so the last one, from column 2, wins.
        QTest::newRow("a run broken by a tall column") << QList<double>{0, 40, 0, 10} << 2 << 2 << 10.0;
    }
    void origin() {
        QFETCH(QList<double>, bottoms);
        QFETCH(int, span);
        QFETCH(int, column);
        QFETCH(double, offset);
        QCOMPARE(originFor(bottoms, span), (Origin{column, offset}));
    }

    void placements_data() {
        QTest::addColumn<QList<Child>>("children");
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<QList<QRectF>>("rects");
        QTest::addColumn<double>("height");
        // Four columns in 392 with gaps of 8: stride 100, a span-1 child 92 wide.
        QTest::newRow("fills the row, then the lowest column")
            << QList<Child>{{}, {}, {}, {}, {}} << QList<double>{50, 20, 30, 40, 10}
            << QList<QRectF>{{0, 0, 92, 50},
                             {100, 0, 92, 20},
                             {200, 0, 92, 30},
                             {300, 0, 92, 40},
                             {100, 28, 92, 10}}
            << 50.0;
        // A child with a row count is sized in square cells: two cells of 92 and the gap of 8 make
        // 192 both ways.
        QTest::newRow("cells two high") << QList<Child>{{2, 2}, {1, 1}} << QList<double>{}
                                        << QList<QRectF>{{0, 0, 192, 192}, {200, 0, 92, 92}} << 192.0;
        QTest::newRow("a span beyond the columns takes them all")
            << QList<Child>{{5, 0}} << QList<double>{60} << QList<QRectF>{{0, 0, 392, 60}} << 60.0;
        // The bottoms are 70, 30, 0 and 0 when the wide child comes, so columns 2 and 3 take it at
        // offset 0.
        QTest::newRow("a wide child goes under the tallest of its columns")
            << QList<Child>{{}, {}, {2, 0}} << QList<double>{70, 30, 10}
            << QList<QRectF>{{0, 0, 92, 70}, {100, 0, 92, 30}, {200, 0, 192, 10}} << 70.0;
        QTest::newRow("empty") << QList<Child>{} << QList<double>{} << QList<QRectF>{} << 0.0;
    }
    void placements() {
        QFETCH(QList<Child>, children);
        QFETCH(QList<double>, heights);
        QFETCH(QList<QRectF>, rects);
        QFETCH(double, height);
        const Layout placed = layout(children, 4, 8, 8, 392, heightsOf(heights));
        QCOMPARE(placed.rects, rects);
        QCOMPARE(placed.size, QSizeF(392, height));
    }

    void contentIsMeasuredAtItsWidth() {
        QList<double> widths;
        layout({{1, 0}, {3, 0}}, 4, 8, 8, 392, [&widths](int, double width) {
            widths.append(width);
            return 10.0;
        });
        // Three columns and the two gaps between them: 3 × 92 + 2 × 8 = 292.
        QCOMPARE(widths, (QList<double>{92, 292}));
    }

    void tallContentOverflowsTheMaximum() {
        const Layout placed = layout({{1, 0}}, 2, 8, 8, 200, heightsOf({300}), 120);
        // The maximum of 120 cuts the size only; naturalSize keeps the full 300, and overflow
        // tells that the two differ.
        QCOMPARE(placed.size, QSizeF(200, 120));
        QCOMPARE(placed.naturalSize, QSizeF(200, 300));
        QVERIFY(placed.overflow);
        QVERIFY(!layout({{1, 0}}, 2, 8, 8, 200, heightsOf({100}), 120).overflow);
    }
};

QTEST_GUILESS_MAIN(TestMasonryLayout)
#include "tst_masonry_layout.moc"
