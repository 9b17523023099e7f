/*
 * Turns the low-level signals and close events of one QQuickWindow into the application's own
 * signals, and sets its geometry and visibility. The constructor hooks the window up once, and
 * from then on state, size and position changes flow out through those connections. Closing has
 * two paths that share m_closing: a request from outside is stopped in the event filter and only
 * announced, while close() sets the flag first and gets through.
 */
#include "desktop/app_window.h"

#include "common/common_print.h"
#include "common/window_metrics.h"
#include "desktop/render.h"
#include "desktop/window_geometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace nelmo {

namespace {

// Falls back to the full screen when the platform reports an empty work area, so sizing and
// centring never start from an empty one.
QRect workAreaOf(const QScreen& screen) {
    const QRect available = screen.availableGeometry();
    return available.isEmpty() ? screen.geometry() : available;
}

} // namespace

AppWindow::AppWindow(QQuickWindow& window, Render& render)
    : m_window(window)
    , m_render(render)
    , m_states(window.windowStates()) {
    m_window.installEventFilter(this);
    connect(&m_window, &QWindow::activeChanged, this, [this] {
        if (m_window.isActive()) {
            Q_EMIT focused();
        }
    });
    connect(&m_window, &QWindow::windowStateChanged, this, [this] {
        // Only crossings of the minimised flag are announced: minimised to maximised emits
        // restored, maximised to full screen emits nothing. The stored state is replaced first, so
        // each change is compared with the one just before it.
        const Qt::WindowStates previous = std::exchange(m_states, m_window.windowStates());
        const bool wasMinimized = previous.testFlag(Qt::WindowMinimized);
        const bool isMinimized = m_states.testFlag(Qt::WindowMinimized);
        if (isMinimized && !wasMinimized) {
            Q_EMIT minimized();
        } else if (wasMinimized && !isMinimized) {
            Q_EMIT restored();
        }
    });
    // Width and height have separate signals, so a resize that changes both emits resized twice;
    // each carries the whole size.
    const auto reportSize = [this] { Q_EMIT resized(m_window.size()); };
    connect(&m_window, &QWindow::widthChanged, this, reportSize);
    connect(&m_window, &QWindow::heightChanged, this, reportSize);
    const auto reportPosition = [this] { Q_EMIT moved(m_window.position()); };
    connect(&m_window, &QWindow::xChanged, this, reportPosition);
    connect(&m_window, &QWindow::yChanged, this, reportPosition);
}

void AppWindow::place(const WindowProps& props) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize startup = primary ? startupSize(workAreaOf(*primary).size()) : startupSize({});
    m_window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    QList<QRect> workAreas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        workAreas.append(workAreaOf(*screen));
    }
    // The stored position is judged with the uncut startup size, because the display that decides
    // the cut is not known until a position is chosen.
    const std::optional<QPoint> stored = storedPosition(props, startup, workAreas);
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    const QScreen* centreOn = underPointer ? underPointer : primary;
    // The display it opens on: the one under the middle of its title bar when it goes back to its place.
    const QScreen* storedOn =
        stored ? QGuiApplication::screenAt(*stored + QPoint(startup.width() / 2, int(kHeaderHeight) / 2))
               : nullptr;
    const QScreen* openedOn = storedOn ? storedOn : centreOn;
    // With no display to measure against, the startup size stays uncut, and without a stored
    // position either, the placement below is skipped.
    const QSize size = openedOn ? fittedTo(startup, workAreaOf(*openedOn).size()) : startup;
    // Equal minimum and maximum sizes are what make the window fixed in size.
    m_window.setMinimumSize(size);
    m_window.setMaximumSize(size);
    m_window.resize(size);
    if (stored) {
        m_window.setPosition(*stored);
    } else if (centreOn) {
        m_window.setPosition(centredIn(size, workAreaOf(*centreOn)));
    }
}

void AppWindow::show() {
    m_render.resume();
    m_window.show();
    // Showing an already visible window changes nothing, so raising and activating it are what
    // bring it forward then.
    m_window.raise();
    m_window.requestActivate();
}

void AppWindow::hide() {
    m_render.pause();
    m_window.hide();
}

bool AppWindow::isVisible() const {
    const bool visible = m_window.isVisible();
    commonPrint().log(QStringLiteral("window visible check: ") +
                      (visible ? QStringLiteral("true") : QStringLiteral("false")));
    return visible;
}

void AppWindow::close() {
    // Must be set before the window's close(), which sends the close event through eventFilter. It
    // is never reset.
    m_closing = true;
    m_window.close();
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Close && !m_closing) {
        // Close events start out accepted, so ignoring it is what keeps the window open; returning
        // true stops the window from handling it as well.
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nelmo
