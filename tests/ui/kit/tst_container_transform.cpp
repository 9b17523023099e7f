/*
 * Checks how a row grows into a page and shrinks back. The first tests ask frameAt() for single
 * moments: the progress and the two flags, for closing and for interrupted, give the rectangle and
 * the opacities. The last ones run a ContainerTransition in real time through opening and closing,
 * where interrupted() tells whether a closing began before the opening was complete. That decides
 * between retracing the opening and playing the mirrored closing.
 */
#include "ui/kit/container_transform.h"
#include "ui/kit/container_transition.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace nelmo::container_transform;

namespace {

// The row shares no edge with the page, so all four sides have to move.
const QRectF kRow(20, 100, 200, 50);
const QRectF kPage(0, 0, 400, 600);

} // namespace

class TestContainerTransform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageOpacity_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<double>("opacity");
        // Opening: hidden for the first 60 ms of 300, fading over the next 60, shown for the last 180.
        QTest::newRow("opening, first fifth") << 0.1 << false << 0.0;
        // 0.3 of 300 ms is 90 ms, half way through the fade between 60 and 120 ms.
        QTest::newRow("opening, fading") << 0.3 << false << 0.5;
        QTest::newRow("opening, shown") << 0.5 << false << 1.0;
        // Closing runs back from 1: shown for its first 60 ms, fading over the next 60, then hidden.
        QTest::newRow("closing, first fifth") << 0.9 << true << 1.0;
        QTest::newRow("closing, fading") << 0.7 << true << 0.5;
        QTest::newRow("closing, hidden") << 0.5 << true << 0.0;
    }
    void pageOpacity() {
        QFETCH(double, t);
        QFETCH(bool, closing);
        QFETCH(double, opacity);
        // Compared with a fixed tolerance, since a relative one leaves no room for rounding around
        // an expected 0.
        QVERIFY(qAbs(frameAt(t, kRow, kPage, closing, false).openOpacity - opacity) < 1e-9);
        QCOMPARE(frameAt(t, kRow, kPage, closing, false).closedOpacity, 1.0);
    }

    void theRectangleRunsFromTheRowToThePage() {
        QCOMPARE(frameAt(0, kRow, kPage, false, false).rect, kRow);
        QCOMPARE(frameAt(1, kRow, kPage, false, false).rect, kPage);
        // Closing mirrors the opening: a quarter of the time from the open end has come as far from the
        // page as a quarter of the time from the closed end has gone from the row.
        const double opened = frameAt(0.25, kRow, kPage, false, false).rect.width() - kRow.width();
        const double closed = kPage.width() - frameAt(0.75, kRow, kPage, true, false).rect.width();
        QVERIFY(qAbs(opened - closed) < 1e-6);
        // A straight run would have gained 0.25 * 200 = 50 by now. The difference shows that the
        // movement is eased; on a straight line the mirror check above would hold in either
        // direction.
        QVERIFY(qAbs(opened - 0.25 * (kPage.width() - kRow.width())) > 1);
    }

    void anInterruptedClosingKeepsTheOpeningsCurveAndSequence() {
        const Frame interrupted = frameAt(0.3, kRow, kPage, true, true);
        const Frame opening = frameAt(0.3, kRow, kPage, false, false);
        // The same progress gives the same frame, so turning back in the middle of an opening
        // causes no jump.
        QCOMPARE(interrupted.rect, opening.rect);
        QCOMPARE(interrupted.openOpacity, opening.openOpacity);
    }

    void flippingSwapsTheWeights() {
        // The weights 1 and 3 share the time as 0 to 0.25 and 0.25 to 1, so 0.125 is half way
        // through the climb to 10. Flipped, the climb lasts until 0.75 and is half done at 0.375;
        // the values keep their order.
        const TweenSequence sequence({{0, 10, 1}, {10, 10, 3}});
        QCOMPARE(sequence.valueAt(0.125), 5.0);
        QCOMPARE(sequence.flipped().valueAt(0.375), 5.0);
        QCOMPARE(sequence.flipped().valueAt(0.9), 10.0);
    }

    void aReversedOpeningIsInterruptedUntilItEnds() {
        ContainerTransition transition;
        transition.setBeginRect(kRow);
        transition.setEndRect(kPage);
        transition.setDuration(100);
        QSignalSpy closed(&transition, &ContainerTransition::closed);
        transition.open();
        QVERIFY(!transition.interrupted());
        // The closing must begin while the opening still runs: before it there is nothing to
        // reverse, and after it the closing counts as a normal one.
        QTRY_VERIFY_WITH_TIMEOUT(transition.progress() > 0.2, 5000);
        transition.close();
        QCOMPARE(transition.status(), ContainerTransition::Status::Reverse);
        QVERIFY(transition.interrupted());
        QVERIFY(closed.wait(5000));
        QCOMPARE(transition.status(), ContainerTransition::Status::Dismissed);
        QCOMPARE(transition.rect(), kRow);
        // The mark is cleared once the transition is dismissed, so it does not carry over to the
        // next opening.
        QVERIFY(!transition.interrupted());
    }

    void aCompletedOpeningClosesMirrored() {
        ContainerTransition transition;
        transition.setDuration(50);
        QSignalSpy opened(&transition, &ContainerTransition::opened);
        transition.open();
        // Waits for the real end of the opening, because only a closing from Completed counts as
        // uninterrupted.
        QVERIFY(opened.wait(5000));
        QCOMPARE(transition.status(), ContainerTransition::Status::Completed);
        transition.close();
        QVERIFY(!transition.interrupted());
    }
};

QTEST_MAIN(TestContainerTransform)
#include "tst_container_transform.moc"
