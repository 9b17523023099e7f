/*
 * Decides when a window stops and restarts drawing, checked first with fake frames and virtual
 * time and then with real Qt Quick windows. Render waits five seconds after pause() before it
 * stops the frames, and resume() or active() starts them again. QuickWindowFrames carries that out
 * on a window, and runAfterNextFrame hands callbacks to the installed Render or, without one, to
 * the event loop. The installed render and the throttler are shared by the whole process, so each
 * test has to leave them as it found them.
 */
#include "common/throttler.h"
#include "desktop/render.h"
#include "models/log.h"
#include "support/fake_frames.h"
#include "support/log_capture.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using nelmo::test::FakeFrames;
using nelmo::test::VirtualTime;

class TestRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_log.emplace(); }
    void cleanup() {
        m_log.reset();
        // The throttler outlives the test, so a pause still pending would otherwise fire into a
        // later test, whose Render is a different object.
        throttler().cancel(FunctionTag::renderPause);
    }

    void quickHideAndShowNeverPauses() {
        VirtualTime time;
        FakeFrames frames;
        Render render(frames);
        render.pause();
        // One millisecond short of the five seconds, the last moment at which the pause can still
        // be called off.
        time.advance(4999ms);
        render.resume();
        // Waiting well past the limit shows that the pause was cancelled and not merely put off.
        time.advance(10s);
        QVERIFY(!render.isPaused());
        QVERIFY(!frames.stopped);
        // The frames were not stopped, so there is no need to ask for a new one.
        QCOMPARE(frames.scheduled, 0);
        QVERIFY(m_log->lines().isEmpty());
    }

    void pausesAfterFiveSecondsAndResumesAtOnce() {
        VirtualTime time;
        FakeFrames frames;
        Render render(frames);
        render.pause();
        time.advance(5s);
        QVERIFY(render.isPaused());
        QVERIFY(frames.stopped);
        // Pausing when already paused changes nothing: the log below holds a single pause line.
        render.pause();
        time.advance(5s);
        render.resume();
        QVERIFY(!frames.stopped);
        // Starting the frames does not by itself redraw what changed meanwhile, so resuming also
        // asks for one frame.
        QCOMPARE(frames.scheduled, 1);
        QCOMPARE(m_log->lines(),
                 (QStringList{QStringLiteral("[APP] pause"), QStringLiteral("[APP] resume")}));
    }

    void activeDrawsAndPausesAgainOnlyWhenHidden_data() {
        QTest::addColumn<std::optional<int>>("hiddenForSeconds");
        QTest::addColumn<QStringList>("lines");
        // Five seconds hidden reaches the pause; active() then resumes, and five more seconds
        // pause it again, giving three lines.
        QTest::newRow("hidden") << std::optional(5)
                                << QStringList{"[APP] pause", "[APP] resume", "[APP] pause"};
        // After one second the pause is only pending, so there is nothing to resume and a single
        // pause follows.
        QTest::newRow("being hidden") << std::optional(1) << QStringList{"[APP] pause"};
        // Without a pause() beforehand, active() must not start a countdown of its own.
        QTest::newRow("shown") << std::optional<int>() << QStringList();
    }
    void activeDrawsAndPausesAgainOnlyWhenHidden() {
        QFETCH(std::optional<int>, hiddenForSeconds);
        QFETCH(QStringList, lines);
        VirtualTime time;
        FakeFrames frames;
        Render render(frames);
        if (hiddenForSeconds) {
            render.pause();
            time.advance(std::chrono::seconds(*hiddenForSeconds));
        }
        render.active();
        QVERIFY(!frames.stopped);
        time.advance(5s);
        QCOMPARE(frames.stopped, hiddenForSeconds.has_value());
        QCOMPARE(m_log->lines(), lines);
    }

    // While stopped, a Qt Quick window lays out and draws nothing; starting again draws a frame.
    void quickWindowFrames() {
        QQuickWindow window;
        window.resize(100, 100);
        // Belongs to the window's content item, which deletes it.
        auto* item = new QQuickItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int frames = 0;
        // Rendering may happen on another thread. With this object as context the counter is
        // raised on the test's own thread.
        connect(&window, &QQuickWindow::afterRendering, this, [&] { ++frames; });
        QuickWindowFrames dispatcher(&window);
        dispatcher.stopFrames();
        // Showing the window has already drawn frames; only those after the stop count.
        frames = 0;
        // A changed item and an explicit update would each normally bring a frame, so none
        // arriving shows the stop at work.
        item->setWidth(50);
        window.update();
        QTest::qWait(200);
        QCOMPARE(frames, 0);
        dispatcher.startFrames();
        dispatcher.scheduleFrame();
        QTRY_VERIFY_WITH_TIMEOUT(frames > 0, 2000);
    }

    // A window closed to the tray gives back what it draws with once; tray actions that start and stop its
    // frames while it stays hidden draw nothing, so they give nothing back again. Hidden after being
    // shown, it gives back once more.
    void hiddenWindowGivesBackOncePerHide() {
        QQuickWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QuickWindowFrames dispatcher(&window);
        window.hide();
        dispatcher.stopFrames();
        // A scene graph that is not persistent may be released while the window is hidden.
        // Stopping the frames of a hidden window turns persistence off to let that happen.
        QVERIFY(!window.isPersistentSceneGraph());
        dispatcher.startFrames();
        dispatcher.stopFrames();
        // Nothing was drawn since the last release, so this stop leaves the window persistent and
        // causes no second one.
        QVERIFY(window.isPersistentSceneGraph());
        dispatcher.startFrames();
        // Showing draws again, so the next hide and stop have something to give back once more.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hide();
        dispatcher.stopFrames();
        QVERIFY(!window.isPersistentSceneGraph());
    }

    // The callback runs once, after a frame drawn after the call.
    void quickWindowRunsACallbackAfterTheNextFrame() {
        QQuickWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QuickWindowFrames dispatcher(&window);
        int frames = 0;
        // Counting starts before the callback is registered, so the frame that leads to it is
        // already in the count.
        connect(&window, &QQuickWindow::frameSwapped, this, [&] { ++frames; });
        // Minus one tells a callback that has not run from one that ran before any frame.
        int framesAtCall = -1;
        int calls = 0;
        dispatcher.afterNextFrame([&] {
            framesAtCall = frames;
            ++calls;
        });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 2000);
        QVERIFY(framesAtCall >= 1);
        // A second frame gives a callback left registered the chance to run again, and the event
        // pass after it delivers calls still queued.
        window.update();
        QTRY_VERIFY_WITH_TIMEOUT(frames > framesAtCall, 2000);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
    }

    void afterNextFrameGoesToTheInstalledRender() {
        VirtualTime time;
        FakeFrames frames;
        Render render(frames);
        installRender(&render);
        int calls = 0;
        runAfterNextFrame(this, [&] { ++calls; });
        // Withdrawn before the checks, since a failed one returns at once and would leave a
        // pointer to a local Render installed. The callback has already been handed to the frames
        // and is not lost.
        installRender(nullptr);
        time.advance(1s);
        QCOMPARE(calls, 0);
        QCOMPARE(frames.waiting.size(), 1);
        // Plays the frame by hand: a second of virtual time alone did not run the callback.
        frames.waiting.takeFirst()();
        QCOMPARE(calls, 1);
    }

    // Headless: no frame ever comes, so the callback runs once the current work is done.
    void afterNextFrameWithoutWindowRunsAfterTheCurrentWork() {
        VirtualTime time;
        int calls = 0;
        runAfterNextFrame(this, [&] { ++calls; });
        // The callback must not run inside the call itself, even without a window to wait for.
        QCOMPARE(calls, 0);
        time.advance(0ms);
        QCOMPARE(calls, 1);
    }

    // A callback belongs to its owner: when the owner goes before the frame, the callback never runs.
    void afterNextFrameRunsOnlyWhileItsOwnerLives_data() {
        QTest::addColumn<bool>("withWindow");
        QTest::newRow("window") << true;
        QTest::newRow("headless") << false;
    }
    void afterNextFrameRunsOnlyWhileItsOwnerLives() {
        QFETCH(bool, withWindow);
        VirtualTime time;
        FakeFrames frames;
        Render render(frames);
        installRender(withWindow ? &render : nullptr);
        // Held by pointer so that it can be destroyed between the request and the frame.
        auto leaving = std::make_unique<QObject>();
        QObject staying;
        QStringList ran;
        runAfterNextFrame(leaving.get(), [&] { ran << QStringLiteral("leaving"); });
        runAfterNextFrame(&staying, [&] { ran << QStringLiteral("staying"); });
        installRender(nullptr);
        leaving.reset();
        // Runs the headless callbacks. With a window this runs none, and the loop below plays the
        // frame instead.
        time.advance(0ms);
        // The callback of the destroyed owner may still be in the list, so calling it has to do
        // nothing.
        for (const auto& callback : std::as_const(frames.waiting)) {
            callback();
        }
        QCOMPARE(ran, QStringList{QStringLiteral("staying")});
    }

private:
    // Optional so that each test starts and ends a capture of its own and sees no lines from the
    // one before.
    std::optional<test::LogCapture> m_log;
};

// Unlike a guiless main, this one creates a GUI application, which the Qt Quick windows need.
QTEST_MAIN(TestRender)
#include "tst_render.moc"
