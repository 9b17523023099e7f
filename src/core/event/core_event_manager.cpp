/*
 * Turns queued core events into typed listener calls on the event loop. `sendEvent` queues an
 * event and books a drain; the drain takes events out in order, and each is decoded once and then
 * handed to the listeners registered at that moment. A flag keeps at most one drain booked, and a
 * version number tells a running dispatch that the listener list has changed. None of this state
 * is locked, so sending, adding and removing belong on the manager's own thread.
 */
#include "core/event/core_event_manager.h"

#include "models/core/core_event.h"
#include "models/core/delay.h"
#include "models/log.h"
#include "models/tracker_info.h"

#include <QDeadlineTimer>
#include <functional>
#include <variant>

namespace nelmo {

namespace {

// One pass over the queue never holds the loop longer than this; the rest follows in the next pass.
constexpr int kDrainSliceMs = 4;

using DecodedEvent = std::variant<Log, Delay, TrackerInfo, QString>;

DecodedEvent decode(const CoreEvent& event) {
    switch (event.type) {
    case CoreEventType::log:
        return fromJson<Log>(event.data);
    case CoreEventType::delay:
        return fromJson<Delay>(event.data);
    case CoreEventType::request:
        return fromJson<TrackerInfo>(event.data);
    case CoreEventType::loaded:
    case CoreEventType::crash:
        return fromJson<QString>(event.data);
    }
    throw JsonError("unknown core event type");
}

// `decoded` must come from `decode` for the same type, else `std::get` throws; `loaded` and
// `crash` both carry a QString, so only the type tells them apart.
void deliver(CoreEventListener* listener, CoreEventType type, const DecodedEvent& decoded) {
    switch (type) {
    case CoreEventType::log:
        listener->onLog(std::get<Log>(decoded));
        break;
    case CoreEventType::delay:
        listener->onDelay(std::get<Delay>(decoded));
        break;
    case CoreEventType::request:
        listener->onRequest(std::get<TrackerInfo>(decoded));
        break;
    case CoreEventType::loaded:
        listener->onLoaded(std::get<QString>(decoded));
        break;
    case CoreEventType::crash:
        listener->onCrash(std::get<QString>(decoded));
        break;
    }
}

} // namespace

CoreEventManager::CoreEventManager(QObject* parent)
    : QObject(parent) {}

CoreEventManager& CoreEventManager::instance() {
    static CoreEventManager manager;
    return manager;
}

void CoreEventManager::sendEvent(CoreEvent event) {
    m_queue.enqueue(std::move(event));
    scheduleDrain();
}

void CoreEventManager::addListener(CoreEventListener* listener) {
    m_listeners.append(listener);
    ++m_listenersVersion;
}

void CoreEventManager::removeListener(CoreEventListener* listener) {
    if (m_listeners.removeOne(listener)) {
        ++m_listenersVersion;
    }
}

void CoreEventManager::scheduleDrain() {
    if (!m_drainScheduled) {
        m_drainScheduled = true;
        QMetaObject::invokeMethod(this, &CoreEventManager::drain, Qt::QueuedConnection);
    }
}

void CoreEventManager::drain() {
    // Cleared before the loop, so an event sent by a handler can book a new drain; if this pass
    // still reaches that event, the later one finds the queue empty.
    m_drainScheduled = false;
    const QDeadlineTimer slice(kDrainSliceMs);
    while (!m_queue.isEmpty()) {
        if (slice.hasExpired()) {
            scheduleDrain();
            return;
        }
        dispatch(m_queue.dequeue());
    }
}

void CoreEventManager::dispatch(const CoreEvent& event) {
    DecodedEvent decoded;
    try {
        decoded = decode(event);
    } catch (const std::exception& error) {
        // Data of the wrong shape costs this event alone.
        qWarning().noquote() << "Dropped a core event of type" << toStored(event.type) << ":" << error.what();
        return;
    }
    // A handler may add or remove listeners. Listeners removed meanwhile are not called any more (they
    // may be gone); listeners added meanwhile start with the next event.
    const QList<CoreEventListener*> listeners = m_listeners;
    // An unchanged version saves the search below. With A, B and C added, the version is 3; if A's
    // handler removes B, it becomes 4, B is passed over and C is still called.
    const quint64 version = m_listenersVersion;
    for (CoreEventListener* listener : listeners) {
        if (m_listenersVersion != version && !m_listeners.contains(listener)) {
            continue;
        }
        // Caught for each listener, so a failing one does not keep the event from those after it.
        try {
            deliver(listener, event.type, decoded);
        } catch (const std::exception& error) {
            qWarning().noquote() << "A core event listener failed:" << error.what();
        }
    }
}

} // namespace nelmo
