/*
 * Drives the process's one toast through showing, replacing, running out and being dismissed, on a
 * virtual clock instead of real waiting. A toast leaves in two steps: shown() turns false when its
 * time is up or hide() is called, and present() stays true until exitFinished() reports the end of
 * the exit. Each test sets up its VirtualTime before it shows a message.
 */
#include "support/virtual_time.h"
#include "ui/kit/toast/app_toast.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestAppToast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // The toast is the process's one: each test starts with none on the screen.
        AppToast& toast = AppToast::instance();
        // The order matters: exitFinished() takes away only a toast that is no longer shown, so
        // hide() has to come first.
        toast.hide();
        toast.exitFinished();
    }

    void aToastLeavesAfterItsTime() {
        test::VirtualTime time;
        AppToast& toast = AppToast::instance();
        toast.show("Code sent");
        QVERIFY(toast.present());
        QVERIFY(toast.shown());
        // Pins the time from both sides: still shown at 2599 ms, gone at 2600.
        time.advance(2599ms);
        QVERIFY(toast.shown());
        time.advance(1ms);
        QVERIFY(!toast.shown());
        QVERIFY(toast.present());
        toast.exitFinished();
        QVERIFY(!toast.present());
    }

    void aSecondMessageReplacesTheTextAndTheTime() {
        test::VirtualTime time;
        AppToast& toast = AppToast::instance();
        toast.show("Code sent");
        time.advance(2000ms);
        toast.show("Order cancelled", AppToast::Kind::Error);
        QCOMPARE(toast.message(), QString("Order cancelled"));
        QCOMPARE(toast.kind(), AppToast::Kind::Error);
        // The first message had 600 ms left when it was replaced. Still being shown after 2599 ms
        // more proves that the time began anew.
        time.advance(2599ms);
        QVERIFY(toast.shown());
        time.advance(1ms);
        QVERIFY(!toast.shown());
    }

    void anEmptyMessageChangesNothing() {
        test::VirtualTime time;
        AppToast& toast = AppToast::instance();
        QSignalSpy changes(&toast, &AppToast::changed);
        toast.show("");
        QVERIFY(!toast.present());
        toast.show("Copied");
        time.advance(2000ms);
        toast.show("");
        QCOMPARE(toast.message(), QString("Copied"));
        // 2000 + 600 makes the 2600 ms of "Copied", so the empty message in between did not
        // restart its time.
        time.advance(600ms);
        QVERIFY(!toast.shown());
        // One change for showing "Copied" and one for its time running out. The two empty messages
        // add none.
        QCOMPARE(changes.count(), 2);
    }

    void aMessageDuringTheExitBringsItBack() {
        test::VirtualTime time;
        AppToast& toast = AppToast::instance();
        toast.show("Copied");
        toast.hide();
        QVERIFY(!toast.shown());
        toast.show("Link copied");
        QVERIFY(toast.shown());
        // The exit the first message started ends without taking the toast away.
        toast.exitFinished();
        QVERIFY(toast.present());
        QCOMPARE(toast.message(), QString("Link copied"));
        time.advance(2600ms);
        QVERIFY(!toast.shown());
    }

    void aTapStartsTheExitAtOnce() {
        test::VirtualTime time;
        AppToast& toast = AppToast::instance();
        toast.show("Copied");
        toast.hide();
        QVERIFY(!toast.shown());
        // hide() must also drop the running timer, or it could later cut short the next message.
        QCOMPARE(time.pendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAppToast)
#include "tst_app_toast.moc"
