// The application's window on the offscreen platform.

#include "common/throttler.h"
#include "desktop/app_window.h"
#include "desktop/render.h"
#include "desktop/window_geometry.h"
#include "support/fake_frames.h"
#include "support/log_capture.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

// Each test wraps a plain QQuickWindow in an AppWindow whose Render draws on FakeFrames. The
// objects are declared in the order they depend on each other, so they are destroyed in the
// reverse one.
class TestAppWindow : public QObject {
    Q_OBJECT

    std::optional<test::LogCapture> m_log;

private Q_SLOTS:
    // A new capture for each test, so that log lines of one test are not counted in another.
    void init() { m_log.emplace(); }
    void cleanup() {
        m_log.reset();
        // The throttler outlives the test, so a pause still pending after hide() would otherwise
        // fire during a later one.
        throttler().cancel(FunctionTag::renderPause);
    }

    void opensFramelessAtAFixedSizeAndItsStoredPlace() {
        QQuickWindow quickWindow;
        test::FakeFrames frames;
        Render render(frames);
        AppWindow window(quickWindow, render);
        window.place(WindowProps{.top = 30.0, .left = 50.0});
        QVERIFY(quickWindow.flags().testFlag(Qt::FramelessWindowHint));
        // The expected size is worked out from the actual screen, so the test holds for any size
        // of the offscreen one.
        const QSize expected = startupSize(QGuiApplication::primaryScreen()->availableGeometry().size());
        QCOMPARE(quickWindow.size(), expected);
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(quickWindow.minimumSize(), expected);
        QCOMPARE(quickWindow.maximumSize(), expected);
        QCOMPARE(quickWindow.position(), QPoint(50, 30));
    }

    void withoutAReachablePlaceItIsCentred() {
        QQuickWindow quickWindow;
        test::FakeFrames frames;
        Render render(frames);
        AppWindow window(quickWindow, render);
        // A top of -600 puts the window above the screen, so the stored place is dropped as a
        // whole, its usable left of 50 included.
        window.place(WindowProps{.top = -600.0, .left = 50.0});
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(quickWindow.position(), centredIn(startupSize(screen.size()), screen));
    }

    void aCloseRequestKeepsTheWindowOpenAndIsReported() {
        QQuickWindow quickWindow;
        test::FakeFrames frames;
        Render render(frames);
        AppWindow window(quickWindow, render);
        window.show();
        QSignalSpy requested(&window, &AppWindow::closeRequested);
        // Closing the Qt window is what the user's close button does: it is only reported, and the
        // window stays visible.
        quickWindow.close();
        QCOMPARE(requested.size(), 1);
        QVERIFY(quickWindow.isVisible());
        window.close();
        QVERIFY(!quickWindow.isVisible());
        // Still one request: the application's own close() must not report itself as another.
        QCOMPARE(requested.size(), 1);
    }

    void hidingPausesDrawingAndShowingResumesIt() {
        test::VirtualTime time;
        QQuickWindow quickWindow;
        test::FakeFrames frames;
        Render render(frames);
        AppWindow window(quickWindow, render);
        window.show();
        QVERIFY(window.isVisible());
        window.hide();
        QVERIFY(!window.isVisible());
        // The pause comes some time after hiding, so virtual time is moved on by 5 seconds without
        // a real wait.
        time.advance(5s);
        QVERIFY(render.isPaused());
        window.show();
        QVERIFY(!render.isPaused());
        // Showing, hiding and showing again leaves just two lines, one for each state.
        QCOMPARE(m_log->lines().filter(QStringLiteral("window visible check")),
                 QStringList({QStringLiteral("[APP] window visible check: true"),
                              QStringLiteral("[APP] window visible check: false")}));
    }

    void movesAndResizesAreReported() {
        QQuickWindow quickWindow;
        test::FakeFrames frames;
        Render render(frames);
        AppWindow window(quickWindow, render);
        QSignalSpy moved(&window, &AppWindow::moved);
        QSignalSpy resized(&window, &AppWindow::resized);
        quickWindow.setPosition(300, 200);
        quickWindow.resize(700, 500);
        QVERIFY(!moved.isEmpty());
        // A move may be reported in more than one step, as x and y change separately, so only the
        // last report has to hold the final place. The same goes for the size below.
        QCOMPARE(moved.last().at(0).toPoint(), QPoint(300, 200));
        QVERIFY(!resized.isEmpty());
        QCOMPARE(resized.last().at(0).toSize(), QSize(700, 500));
    }
};

QTEST_MAIN(TestAppWindow)
#include "tst_app_window.moc"
