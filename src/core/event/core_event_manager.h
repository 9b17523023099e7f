#pragma once

#include "core/event/core_event_listener.h"
#include "models/core/core_event.h"

#include <QList>
#include <QObject>
#include <QQueue>

namespace nelmo {

// The one outlet of core events. `sendEvent` only queues: listeners get each event later on the event
// loop, in the order sent, one after another. Events sent while nobody listens are lost.
class CoreEventManager : public QObject {
    Q_OBJECT
public:
    explicit CoreEventManager(QObject* parent = nullptr);

    // The process-wide outlet, created on first use.
    static CoreEventManager& instance();

    void sendEvent(CoreEvent event);
    // Appends; a listener may be registered more than once and then gets each event that often.
    void addListener(CoreEventListener* listener);
    // Removes the first registration of the listener.
    void removeListener(CoreEventListener* listener);

private:
    void scheduleDrain();
    void drain();
    void dispatch(const CoreEvent& event);

    QQueue<CoreEvent> m_queue;
    QList<CoreEventListener*> m_listeners;
    quint64 m_listenersVersion = 0;
    bool m_drainScheduled = false;
};

} // namespace nelmo
