#pragma once

// The window's frame as QML sees it (singleton `Shell`): the navigation of the home frame, the status
// messages, the pre-release mark, where overlays start, the seed colour and text scale the frame gives
// the theme, and what the frame reports and asks of the application (close or back, the view's size, the
// side column's width, pointer movement).

#include "desktop/status_queue.h"
#include "ui/home/navigation_model.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ShellActions;
class Store;

// What the frame reaches; the application installs it before the window's QML loads.
struct ShellLinks {
    Store& store;
    ShellActions& actions;
    StatusQueue& statusMessages;
};

class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(nelmo::NavigationModel* navigation READ navigation CONSTANT)
    Q_PROPERTY(nelmo::StatusQueue* statusMessages READ statusMessages CONSTANT)
    // A build that is not a release; the frame then wears a "PRE" banner.
    Q_PROPERTY(bool isPre READ isPre CONSTANT)
    // Where status messages and other overlays start, below the title bar.
    Q_PROPERTY(double overlayTopOffset READ overlayTopOffset NOTIFY overlayTopOffsetChanged)
    // From the theme settings: the chosen colour (or the desktop's accent) and the applied text scale.
    Q_PROPERTY(QColor seedColor READ seedColor NOTIFY themeChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY themeChanged)

public:
    Shell(const ShellLinks& links, QObject* parent);
    // Over the installed links; none before the application installed them.
    static Shell* create(QQmlEngine* engine, QJSEngine*);
    static void install(const ShellLinks* links);

    NavigationModel* navigation() { return &m_navigation; }
    StatusQueue* statusMessages() { return &m_links.statusMessages; }
    bool isPre() const;
    double overlayTopOffset() const;
    QColor seedColor() const;
    double textScale() const;

    // The title bar's close button, Ctrl+W and the window manager's close.
    Q_INVOKABLE void handleBackOrExit();
    // The size of the application's view, recorded after the next frame.
    Q_INVOKABLE void reportViewSize(double width, double height);
    // The width left to the pages beside the side column; the column's width is recorded after the next
    // frame.
    Q_INVOKABLE void reportContentWidth(double width);
    // The pointer moved over the window: drawing resumes.
    Q_INVOKABLE void pointerMoved();

Q_SIGNALS:
    void overlayTopOffsetChanged();
    void themeChanged();

private:
    ShellLinks m_links;
    NavigationModel m_navigation;
    Subscription m_overlayTopOffset;
    Subscription m_theme;
    // The desktop's text scale factor as first read.
    double m_desktopTextScale;
};

} // namespace nelmo
