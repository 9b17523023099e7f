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

    void emptyShapeGivesNoPicture() {
        QVERIFY(softShadowImage({QSizeF(0, 20), 4, 6, Qt::black, 1}).isNull());
    }
};

QTEST_GUILESS_MAIN(TestSoftShadowImage)
#include "tst_soft_shadow_image.moc"
