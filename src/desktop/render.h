#pragma once

// Stops the interface from drawing while the window is hidden or minimised, and starts it again when
// the window comes back. Pausing waits 5 s (a throttle), so a quick hide and show never pauses.

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <functional>

class QQuickWindow;

namespace nelmo {

// Where frames come from: the window's frame scheduling, or a fake in tests.
class FrameDispatcher {
public:
    virtual ~FrameDispatcher() = default;
    // No frame is laid out or drawn until startFrames(); timers and state changes go on.
    virtual void stopFrames() = 0;
    virtual void startFrames() = 0;
    // Asks for one frame at once.
    virtual void scheduleFrame() = 0;
    // Runs `callback` once, on this thread, after the next frame has been drawn; asks for that frame.
    virtual void afterNextFrame(std::function<void()> callback) = 0;
};

// Stops a Qt Quick window's frames by holding back its update requests; a window stopped while hidden
// (closed to the tray) also gives back what it holds for drawing (below).
class QuickWindowFrames final : public QObject, public FrameDispatcher {
public:
    explicit QuickWindowFrames(QQuickWindow* window);

    void stopFrames() override;
    void startFrames() override;
    void scheduleFrame() override;
    // A window that is gone draws nothing more: the callback then runs once the current work is done.
    void afterNextFrame(std::function<void()> callback) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
    bool m_stopped = false;
    // What the window holds for drawing was given back since it was last shown.
    bool m_released = false;
};

class Render {
public:
    explicit Render(FrameDispatcher& dispatcher)
        : m_dispatcher(dispatcher) {}

    // Pauses drawing 5 s from now unless resumed before.
    void pause();
    // Cancels a pending pause and draws again at once.
    void resume();
    // Draws now (a tray action's effect shows while hidden) and pauses again 5 s later, unless drawing was
    // neither paused nor about to pause: a shown window goes on drawing.
    void active();
    // Runs `callback` once after the next drawn frame (while paused: after the first frame once resumed),
    // unless `owner` has been destroyed by then.
    void afterNextFrame(const QObject* owner, std::function<void()> callback);

    bool isPaused() const { return m_paused; }

private:
    void pauseNow();
    void resumeNow();

    FrameDispatcher& m_dispatcher;
    bool m_paused = false;
    bool m_pausePending = false;
};

// Hands the heap's free memory back to the system on a worker and, while drawing is paused, also the
// pages of the files mapped read-only, which work done while hidden (a group update's bindings and text)
// brought back after the window let go of them.
void releaseIdleMemory();

// The application's Render, installed by the window once it exists; none before (callers skip then).
Render* render();
void installRender(Render* instance);

// Runs `callback` once after the application's next drawn frame; without a window (headless), once the
// current work is done. The callback belongs to `owner`: when the owner is destroyed first, it never
// runs, so it may use the owner freely.
void runAfterNextFrame(const QObject* owner, std::function<void()> callback);

// `co_await nextFrameDrawn(owner)`: runAfterNextFrame for a coroutine, which resumes there (and never
// when `owner` is destroyed first).
struct NextFrameDrawn {
    const QObject* owner;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const {
        runAfterNextFrame(owner, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}
};
inline NextFrameDrawn nextFrameDrawn(const QObject* owner) {
    return NextFrameDrawn{owner};
}

} // namespace nelmo
