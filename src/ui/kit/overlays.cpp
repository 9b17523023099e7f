/*
 * Holds the current host item and signals when it is replaced or destroyed.
 */
#include "ui/kit/overlays.h"

namespace nelmo {

Overlays* Overlays::create(QQmlEngine* engine, QJSEngine*) {
    return new Overlays(engine);
}

Overlays::Overlays(QObject* parent)
    : QObject(parent) {}

void Overlays::setHost(QQuickItem* host) {
    if (host == m_host) {
        return;
    }
    if (m_host) {
        disconnect(m_host, nullptr, this, nullptr);
    }
    m_host = host;
    if (m_host) {
        // The QPointer is already null when destroyed is emitted, so listeners read no host.
        connect(m_host, &QObject::destroyed, this, &Overlays::hostChanged);
    }
    Q_EMIT hostChanged();
}

} // namespace nelmo
