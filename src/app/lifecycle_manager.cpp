/*
 * Turns two signs from the desktop, a change of the application's state and a change of its
 * palette, into calls on the renderer and the controller. The first arrives as a signal, the
 * second through an event filter.
 */
#include "app/lifecycle_manager.h"

#include "common/common_print.h"
#include "controller/app_controller.h"
#include "desktop/render.h"

#include <QGuiApplication>

namespace nelmo {

namespace {

// Suspended leaves the switch, so it shares the last return with any value outside the
// enumeration.
QString stateName(Qt::ApplicationState state) {
    switch (state) {
    case Qt::ApplicationActive:
        return QStringLiteral("resumed");
    case Qt::ApplicationInactive:
        return QStringLiteral("inactive");
    case Qt::ApplicationHidden:
        return QStringLiteral("hidden");
    case Qt::ApplicationSuspended:
        break;
    }
    return QStringLiteral("paused");
}

} // namespace

LifecycleManager::LifecycleManager(AppController& controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &LifecycleManager::onStateChanged);
    qGuiApp->installEventFilter(this);
}

void LifecycleManager::onStateChanged(Qt::ApplicationState state) {
    commonPrint().log(QStringLiteral("lifecycle ") + stateName(state));
    if (state != Qt::ApplicationActive) {
        return;
    }
    // Drawing resumes first, since the check below waits for a frame.
    if (Render* drawing = render()) {
        drawing->resume();
    }
    runAfterNextFrame(this, [this] { m_controller.tryCheckIp(); });
}

// A filter on the application object sees the events of other objects too, hence the test of the
// receiver. The base class returns false, so the event still reaches its receiver.
bool LifecycleManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) {
        m_controller.updateBrightness();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nelmo
