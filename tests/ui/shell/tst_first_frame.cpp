// The mark of a window's first drawn frame, after which the window makes what that frame did not show.

#include "support/wait.h"
#include "ui/shell/first_frame.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

// Shows two windows in turn and checks that a frame of the unwatched one leaves the mark unset,
// that the watched one's frame sets it, and that a later frame does not signal again.
class TestFirstFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyItsWindowsFirstFrameMarksIt() {
        QQuickWindow watched;
        QQuickWindow other;
        FirstFrame first;
        first.setWindow(&watched);
        QSignalSpy marks(&first, &FirstFrame::drawnChanged);

        QSignalSpy otherDrawn(&other, &QQuickWindow::frameSwapped);
        other.show();
        QVERIFY(test::waitUntil([&] { return otherDrawn.count() > 0; }));
        // A mark queued by the other window's frame would be delivered here, so the check below
        // can't pass merely by coming too early.
        QCoreApplication::processEvents();
        QVERIFY(!first.drawn());

        QSignalSpy watchedDrawn(&watched, &QQuickWindow::frameSwapped);
        watched.show();
        QVERIFY(test::waitUntil([&] { return first.drawn(); }));
        const qsizetype framesSoFar = watchedDrawn.count();
        watched.update();
        QVERIFY(test::waitUntil([&] { return watchedDrawn.count() > framesSoFar; }));
        QCoreApplication::processEvents();
        QCOMPARE(marks.count(), 1);
    }
};

QTEST_MAIN(TestFirstFrame)
#include "tst_first_frame.moc"
