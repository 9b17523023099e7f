#include "desktop/render.h"

#include "common/common_print.h"
#include "common/throttler.h"
#include "common/timer_source.h"

#include <QEvent>
#include <QQuickWindow>

namespace nelmo {

namespace {

constexpr std::chrono::seconds pauseDelay{5};

Render* g_render = nullptr;

std::function<void()> whileOwnerLives(const QObject* owner, std::function<void()> callback) {
    return [owner = QPointer<const QObject>(owner), callback = std::move(callback)] {
        if (owner) {
            callback();
        }
    };
}

} // namespace

QuickWindowFrames::QuickWindowFrames(QQuickWindow* window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
}

void QuickWindowFrames::stopFrames() {
    m_stopped = true;
}

void QuickWindowFrames::startFrames() {
    m_stopped = false;
}

void QuickWindowFrames::scheduleFrame() {
    if (m_window) {
        m_window->update();
    }
}

void QuickWindowFrames::afterNextFrame(std::function<void()> callback) {
    if (!m_window) {
        timerSource().start(std::chrono::milliseconds(0), std::move(callback));
        return;
    }
    // Queued: with a threaded render loop the signal comes from the render thread, and with the basic
    // loop the callback (a set-up, say) must not run inside the window's frame code.
    connect(m_window, &QQuickWindow::frameSwapped, this, std::move(callback),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    scheduleFrame();
}

bool QuickWindowFrames::eventFilter(QObject* watched, QEvent* event) {
    return m_stopped && watched == m_window && event->type() == QEvent::UpdateRequest;
}

void Render::afterNextFrame(const QObject* owner, std::function<void()> callback) {
    m_dispatcher.afterNextFrame(whileOwnerLives(owner, std::move(callback)));
}

void Render::pause() {
    m_pausePending = true;
    throttler().call(
        FunctionTag::renderPause, [this] { pauseNow(); }, pauseDelay);
}

void Render::resume() {
    m_pausePending = false;
    throttler().cancel(FunctionTag::renderPause);
    resumeNow();
}

void Render::active() {
    const bool hidden = m_paused || m_pausePending;
    resume();
    if (hidden) {
        pause();
    }
}

void Render::pauseNow() {
    m_pausePending = false;
    if (m_paused) {
        return;
    }
    m_paused = true;
    m_dispatcher.stopFrames();
    commonPrint().log(QStringLiteral("pause"));
}

void Render::resumeNow() {
    if (!m_paused) {
        return;
    }
    m_paused = false;
    m_dispatcher.startFrames();
    m_dispatcher.scheduleFrame();
    commonPrint().log(QStringLiteral("resume"));
}

Render* render() {
    return g_render;
}

void installRender(Render* instance) {
    g_render = instance;
}

void runAfterNextFrame(const QObject* owner, std::function<void()> callback) {
    if (g_render) {
        g_render->afterNextFrame(owner, std::move(callback));
    } else {
        timerSource().start(std::chrono::milliseconds(0), whileOwnerLives(owner, std::move(callback)));
    }
}

} // namespace nelmo
