#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace nelmo::test {

// The desktop's side of StatusNotifierItem tray icons, reduced to what a test reads: it owns the
// watcher's name on a bus, says that a host shows the icons (Qt exports its tray icon over D-Bus only
// then) and records the items that register.
class StatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)

public:
    // Takes the watcher's name and path on `bus`; isServing() tells whether both were free.
    explicit StatusNotifierWatcher(QDBusConnection bus);
    ~StatusNotifierWatcher() override;

    bool isServing() const { return m_serving; }
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    // The bus names of the registered items, in the order they came.
    QStringList registeredItems() const { return m_items; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);

private:
    QDBusConnection m_bus;
    bool m_serving = false;
    QStringList m_items;
};

} // namespace nelmo::test
