#pragma once

// Whether the machine has a default route, followed through the kernel's route, address and link
// changes: what GLib's network monitor reports where NetworkManager is absent, without loading GIO, its
// modules and their libraries for it.

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace nelmo {

// Whether the route tables, as /proc/net/route and /proc/net/ipv6_route write them, hold a default
// route that is up and not a rejecting one.
bool hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes);

class DefaultRouteWatch : public QObject {
    Q_OBJECT
public:
    explicit DefaultRouteWatch(QObject* parent = nullptr);
    ~DefaultRouteWatch() override;
    DefaultRouteWatch(const DefaultRouteWatch&) = delete;
    DefaultRouteWatch& operator=(const DefaultRouteWatch&) = delete;

    bool online() const { return m_online; }

Q_SIGNALS:
    void onlineChanged();

private:
    void readChanges();

    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_online = false;
};

} // namespace nelmo
