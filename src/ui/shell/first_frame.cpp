#include "ui/shell/first_frame.h"

namespace nelmo {

void FirstFrame::setWindow(QQuickWindow* window) {
    if (window == m_window) {
        return;
    }
    disconnect(m_swapped);
    m_window = window;
    if (window && !m_drawn) {
        // The threaded render loop swaps on its own thread: the mark is set on this one, after what
        // others queued on that frame, so they are not held up by what the mark starts.
        m_swapped = connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] { QMetaObject::invokeMethod(this, &FirstFrame::markDrawn, Qt::QueuedConnection); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    Q_EMIT windowChanged();
}

void FirstFrame::markDrawn() {
    if (m_drawn) {
        return;
    }
    m_drawn = true;
    Q_EMIT drawnChanged();
}

} // namespace nelmo
