#include "ui/kit/effects/soft_shadow_image.h"

#include <QTest>

using namespace nelmo;

class TestSoftShadowImage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void canvasGrowsByTheBlur_data() {
        QTest::addColumn<double>("blur");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("size");
        QTest::newRow("no blur keeps the shape") << 0.0 << 1.0 << QSize(108, 34);
        QTest::newRow("blur 6 on each side") << 6.0 << 1.0 << QSize(120, 46);
        QTest::newRow("fractional blur rounds up") << 5.5 << 1.0 << QSize(120, 46);
        QTest::newRow("double density doubles the pixels") << 6.0 << 2.0 << QSize(240, 92);
        QTest::newRow("fractional density rounds up") << 6.0 << 1.5 << QSize(180, 69);
    }
    void canvasGrowsByTheBlur() {
        QFETCH(double, blur);
        QFETCH(double, ratio);
        QFETCH(QSize, size);
        const QImage image = softShadowImage({QSizeF(108, 34), 8, blur, Qt::black, ratio});
        QCOMPARE(image.size(), size);
    }

    void shadowIsFullInsideAndFadesOutAtTheCanvasEdge() {
        const QColor color(200, 100, 50, 128);
        const QImage image = softShadowImage({QSizeF(60, 60), 8, 10, color, 1});
        const QRgb centre = image.pixel(40, 40);
        QCOMPARE(qAlpha(centre), 128);
        // Premultiplied: 200 at half alpha.
        QCOMPARE(qRed(centre), 100);
        QCOMPARE(qAlpha(image.pixel(0, 40)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // Half covered on the shape's edge, as a blur centred on it gives.
        QVERIFY(qAlpha(image.pixel(10, 40)) > 50 && qAlpha(image.pixel(10, 40)) < 80);
    }

    // A long shape's straight edges are not blurred pixel by pixel; its corners must still be those of a
    // shape too short to have straight edges, and its edges must fade alike along their length.
    void longShapeKeepsTheCornersOfAShortOne_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("single density") << 1.0;
        QTest::newRow("double density") << 2.0;
    }
    void longShapeKeepsTheCornersOfAShortOne() {
        QFETCH(double, ratio);
        const QColor color(40, 80, 200, 90);
        const QImage whole = softShadowImage({QSizeF(36, 36), 8, 10, color, ratio});
        const QImage longer = softShadowImage({QSizeF(236, 136), 8, 10, color, ratio});
        const int corner = whole.width() / 2;
        const QSize grown = longer.size() - whole.size();
        const QRect block(0, 0, corner, corner);
        for (const QPoint at : {QPoint(0, 0), QPoint(corner, 0), QPoint(0, corner), QPoint(corner, corner)}) {
            const QPoint inLonger(at.x() == 0 ? 0 : at.x() + grown.width(),
                                  at.y() == 0 ? 0 : at.y() + grown.height());
            QCOMPARE(longer.copy(block.translated(inLonger)), whole.copy(block.translated(at)));
        }
        QCOMPARE(longer.pixel(corner, 2), longer.pixel(longer.width() - corner - 1, 2));
        QCOMPARE(longer.pixel(2, corner), longer.pixel(2, longer.height() - corner - 1));
    }

    void emptyShapeGivesNoPicture() {
        QVERIFY(softShadowImage({QSizeF(0, 20), 4, 6, Qt::black, 1}).isNull());
    }
};

QTEST_GUILESS_MAIN(TestSoftShadowImage)
#include "tst_soft_shadow_image.moc"
