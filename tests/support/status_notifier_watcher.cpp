/*
 * Claims the watcher's path and name on the given bus, then records a name for each item that
 * registers over D-Bus.
 */
#include "support/status_notifier_watcher.h"

#include <QDBusMessage>

namespace nelmo::test {

namespace {

constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";

} // namespace

StatusNotifierWatcher::StatusNotifierWatcher(QDBusConnection bus)
    : m_bus(std::move(bus)) {
    // The object goes first, so whoever sees the name appear finds it answering; if the path is
    // taken, the name is not requested.
    m_serving =
        m_bus.registerObject(kWatcherPath, this,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
        m_bus.registerService(kWatcherService);
}

StatusNotifierWatcher::~StatusNotifierWatcher() {
    m_bus.unregisterService(kWatcherService);
    m_bus.unregisterObject(kWatcherPath);
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service) {
    // An item may name only its path; its bus name is then the caller's.
    const QString name = service.startsWith(u'/') ? message().service() : service;
    // "/Item" sent by ":1.42" is kept as ":1.42"; repeats are kept too.
    m_items.append(name);
}

} // namespace nelmo::test
