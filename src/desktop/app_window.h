#pragma once

// The application's one window: a frameless Qt Quick window of a fixed size that draws its own title
// bar, opened at its stored place, kept open on a close request (the request goes to the application,
// which may hide the window, exit or do nothing), and shown and hidden by the controller.

#include "desktop/window_control.h"
#include "models/window_props.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

namespace nelmo {

class Render;

class AppWindow : public QObject, public WindowControl {
    Q_OBJECT
public:
    // `window` and `render` must outlive this object.
    AppWindow(QQuickWindow& window, Render& render);

    // Frameless, of a fixed size derived from the primary display's work area and cut to the work area of
    // the display it opens on: at the stored position while its title bar lies on a display, else
    // centred on the display under the pointer.
    void place(const WindowProps& props);

    void show() override;
    void hide() override;
    bool isVisible() const override;
    // Closes the window for good (the exit's last step): this close is not refused.
    void close();

    QQuickWindow& window() { return m_window; }

Q_SIGNALS:
    // A close request from the window manager (the window stays open).
    void closeRequested();
    void focused();
    void minimized();
    // Back from being minimised.
    void restored();
    void resized(QSize size);
    void moved(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickWindow& m_window;
    Render& m_render;
    bool m_closing = false;
    Qt::WindowStates m_states;
};

} // namespace nelmo
