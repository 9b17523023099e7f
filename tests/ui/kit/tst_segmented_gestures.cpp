#include "ui/kit/segmented_gestures.h"

#include <QSignalSpy>
#include <QTest>

using nelmo::SegmentedGestures;

namespace {

// A pointer's way over the bar, one step a letter: p<i> press on segment i, m<i> move onto segment i
// (past the drag threshold), s<i> a small move within the threshold, f<i> move onto segment i beyond the
// drag-away limit, h hold, r<i> release over segment i.
void play(SegmentedGestures& gestures, const QString& steps) {
    for (qsizetype at = 0; at < steps.size(); ++at) {
        const QChar step = steps[at];
        if (step == 'h') {
            gestures.hold();
            continue;
        }
        const int index = steps[++at].digitValue();
        if (step == 'p') {
            gestures.press(index);
        } else if (step == 'm') {
            gestures.move(index, 100, false);
        } else if (step == 's') {
            gestures.move(index, 3, false);
        } else if (step == 'f') {
            gestures.move(index, 100, true);
        } else if (step == 'r') {
            gestures.release(index);
        }
    }
}

} // namespace

class TestSegmentedGestures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("highlighted");
        // The owner's value is segment 0 of three.
        QTest::newRow("tap another segment") << "p2r2" << QList<int>{2} << 0;
        QTest::newRow("tap the selected segment") << "p0r0" << QList<int>{} << 0;
        QTest::newRow("drag the thumb across") << "p0m1m2r2" << QList<int>{2} << 2;
        QTest::newRow("drag the thumb there and back") << "p0m2m0r0" << QList<int>{} << 0;
        QTest::newRow("drag from another segment") << "p1m2r2" << QList<int>{2} << 2;
        QTest::newRow("drag away and release there") << "p1f2r2" << QList<int>{} << 0;
        QTest::newRow("drag away and come back") << "p1f2m1r1" << QList<int>{1} << 1;
        QTest::newRow("a held press is a drag") << "p1hr1" << QList<int>{1} << 1;
        QTest::newRow("a small move is still a tap") << "p1s1r1" << QList<int>{1} << 0;
        QTest::newRow("disabled segment tapped") << "p3r3" << QList<int>{} << 0;
        QTest::newRow("drag onto a disabled segment") << "p0m3r3" << QList<int>{} << 0;
    }
    void outcomes() {
        QFETCH(QString, steps);
        QFETCH(QList<int>, chosen);
        QFETCH(int, highlighted);
        SegmentedGestures gestures;
        gestures.setCurrentIndex(0);
        gestures.setDisabledIndices({3});
        QSignalSpy choices(&gestures, &SegmentedGestures::chosen);
        play(gestures, steps);
        QList<int> reported;
        for (const QList<QVariant>& choice : std::as_const(choices)) {
            reported.append(choice.first().toInt());
        }
        QCOMPARE(reported, chosen);
        QCOMPARE(gestures.highlightedIndex(), highlighted);
        QCOMPARE(gestures.pressedIndex(), -1);
        QVERIFY(!gestures.thumbDragging());
    }

    void theThumbShrinksWhileHeldAndGrowsOnRelease() {
        SegmentedGestures gestures;
        gestures.setCurrentIndex(1);
        QSignalSpy scale(&gestures, &SegmentedGestures::thumbScaleRequested);
        gestures.press(1);
        QVERIFY(gestures.thumbDragging());
        QCOMPARE(scale.size(), 1);
        QCOMPARE(scale.takeFirst().first().toBool(), false);
        gestures.move(2, 100, false);
        QCOMPARE(gestures.highlightedIndex(), 2);
        QCOMPARE(gestures.pressedIndex(), 2);
        gestures.release(2);
        QCOMPARE(scale.size(), 1);
        QCOMPARE(scale.takeFirst().first().toBool(), true);
    }

    void aPressOnAnotherSegmentOnlyPressesIt() {
        SegmentedGestures gestures;
        gestures.setCurrentIndex(0);
        QSignalSpy scale(&gestures, &SegmentedGestures::thumbScaleRequested);
        gestures.press(1);
        QCOMPARE(gestures.pressedIndex(), 1);
        gestures.move(2, 100, false);
        QCOMPARE(gestures.pressedIndex(), 2);
        QCOMPARE(gestures.highlightedIndex(), 0);
        QCOMPARE(scale.size(), 0);
    }

    void theOwnersValueWaitsForTheThumbDragToEnd() {
        SegmentedGestures gestures;
        gestures.setCurrentIndex(0);
        gestures.press(0);
        gestures.move(1, 100, false);
        gestures.setCurrentIndex(2);
        QCOMPARE(gestures.highlightedIndex(), 1);
        // A second pointer is ignored while the first drags.
        gestures.press(2);
        QCOMPARE(gestures.pressedIndex(), 1);
    }

    void theOwnerAdoptingTheChoiceSettlesTheThumbThere() {
        SegmentedGestures gestures;
        gestures.setCurrentIndex(0);
        connect(&gestures, &SegmentedGestures::chosen, &gestures, &SegmentedGestures::setCurrentIndex);
        play(gestures, "p0m1r1");
        QCOMPARE(gestures.currentIndex(), 1);
        QCOMPARE(gestures.highlightedIndex(), 1);
        play(gestures, "p2r2");
        QCOMPARE(gestures.highlightedIndex(), 2);
    }

    void aValueOutsideTheSegmentsHighlightsNothing() {
        SegmentedGestures gestures;
        gestures.setCurrentIndex(-1);
        QCOMPARE(gestures.highlightedIndex(), -1);
        gestures.setCurrentIndex(1);
        QCOMPARE(gestures.highlightedIndex(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSegmentedGestures)
#include "tst_segmented_gestures.moc"
