#include "desktop/render.h"

#include "common/background_task.h"
#include "common/common_print.h"
#include "common/heap_trim.h"
#include "common/throttler.h"
#include "common/timer_source.h"

#include <QEvent>
#include <QFile>
#include <QPixmapCache>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <malloc.h>
#include <sys/mman.h>

namespace nelmo {

namespace {

constexpr std::chrono::seconds pauseDelay{5};
// The render thread lets go of the scene graph after the request; the heap is trimmed after that.
constexpr int trimAfterMs = 1000;

Render* g_render = nullptr;

std::function<void()> whileOwnerLives(const QObject* owner, std::function<void()> callback) {
    return [owner = QPointer<const QObject>(owner), callback = std::move(callback)] {
        if (owner) {
            callback();
        }
    };
}

struct FileMapping {
    quintptr start = 0;
    quintptr end = 0;
    // Pages of its own (relocated data copied on write), resident or swapped: those exist nowhere else.
    bool copied = false;
};

// The read-only mappings of files (the graphics driver, libraries, fonts), as /proc/self/smaps lists them.
QList<FileMapping> readOnlyFileMappings() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<FileMapping> mappings;
    bool current = false;
    // A mapping's line, "start-end perms offset device inode path", is followed by its "Key: value" lines.
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.value(0).contains('-')) {
            const QList<QByteArray> range = fields[0].split('-');
            // Devices' mappings (a graphics card's memory) are the driver's to manage.
            current = fields.size() >= 6 && fields[5].startsWith('/') && !fields[5].startsWith("/dev/") &&
                      !fields[1].contains('w');
            if (current) {
                mappings.append({.start = range.value(0).toULongLong(nullptr, 16),
                                 .end = range.value(1).toULongLong(nullptr, 16)});
            }
        } else if (current && (fields.value(0) == "Anonymous:" || fields.value(0) == "Swap:") &&
                   fields.value(1) != "0") {
            mappings.last().copied = true;
        }
    }
    return mappings;
}

// The pages of files mapped read-only go back to the page cache, and the process lets go of them: pages
// that other processes use too (the X server's graphics driver, the Qt libraries of other programs) stay
// resident for them and out of this one's count, and what runs while the window is hidden maps its own
// pages again from the page cache as it touches them. Copied pages hold what the file does not and stay.
void letGoOfReadOnlyFiles() {
    for (const FileMapping& mapping : readOnlyFileMappings()) {
        if (mapping.end <= mapping.start) {
            continue;
        }
        void* const start = reinterpret_cast<void*>(mapping.start);
        const std::size_t length = mapping.end - mapping.start;
        madvise(start, length, MADV_PAGEOUT);
        if (!mapping.copied) {
            madvise(start, length, MADV_DONTNEED);
        }
    }
}

void releaseHeapAndFiles() {
    // Reading the map and walking the heap take long enough to stall the window's thread.
    startInBackground([] {
        malloc_trim(0);
        letGoOfReadOnlyFiles();
    });
}

// What a window closed to the tray holds only for drawing, given back while it stays hidden: its scene
// graph and graphics context, the QML engine's unused components and garbage, the pixmap cache, and the
// heap's free pages, and the pages of the files it drew with. Shown again, the window builds what it draws
// anew.
void releaseHiddenWindowMemory(QQuickWindow& window) {
    window.setPersistentSceneGraph(false);
    window.setPersistentGraphics(false);
    window.releaseResources();
    QPixmapCache::clear();
    if (QQmlEngine* engine = qmlEngine(&window)) {
        engine->trimComponentCache();
        engine->collectGarbage();
    }
    QTimer::singleShot(trimAfterMs, &window, [&window] {
        // Shown again meanwhile: the window is drawing with those pages.
        if (!window.isVisible()) {
            releaseHeapAndFiles();
        }
    });
}

} // namespace

QuickWindowFrames::QuickWindowFrames(QQuickWindow* window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible) {
            m_released = false;
        }
    });
}

void QuickWindowFrames::stopFrames() {
    m_stopped = true;
    // A minimised window keeps what it draws: it comes back by a click, with no time to rebuild. A hidden
    // one draws nothing until shown again (tray actions start and stop its frames meanwhile), so what it
    // gave back once stays given back.
    if (m_window && !m_window->isVisible() && !m_released) {
        m_released = true;
        releaseHiddenWindowMemory(*m_window);
    }
}

void QuickWindowFrames::startFrames() {
    m_stopped = false;
    if (m_window) {
        m_window->setPersistentSceneGraph(true);
        m_window->setPersistentGraphics(true);
    }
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

void releaseIdleMemory() {
    if (g_render && g_render->isPaused()) {
        releaseHeapAndFiles();
    } else {
        releaseFreeHeap();
    }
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
