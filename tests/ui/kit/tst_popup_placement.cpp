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
};

QTEST_GUILESS_MAIN(TestPopupPlacement)
#include "tst_popup_placement.moc"
