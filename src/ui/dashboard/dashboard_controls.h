#pragma once

// What the dashboard's controls show and change: the outbound mode, the TUN device with its stack,
// the desktop's system proxy with its bypass list, and the stored VPN settings. Every write replaces
// its settings record by a copy in which only that field differs; saving and applying follow from the
// state container's watchers.

#include "state/provider.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct MonitorLinks;

class DashboardControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("read through the Dashboard singleton")
    // "rule", "global" or "direct".
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(QStringList modes READ modes CONSTANT)
    Q_PROPERTY(bool tunEnabled READ tunEnabled NOTIFY tunChanged)
    // "gvisor", "system" or "mixed".
    Q_PROPERTY(QString tunStack READ tunStack NOTIFY tunChanged)
    Q_PROPERTY(QStringList tunStacks READ tunStacks CONSTANT)
    Q_PROPERTY(bool systemProxy READ systemProxy NOTIFY networkChanged)
    Q_PROPERTY(QStringList bypassDomain READ bypassDomain NOTIFY networkChanged)
    Q_PROPERTY(bool vpnEnabled READ vpnEnabled NOTIFY vpnChanged)
    Q_PROPERTY(bool vpnSystemProxy READ vpnSystemProxy NOTIFY vpnChanged)

public:
    DashboardControls(const MonitorLinks& links, QObject* parent);

    QString mode() const;
    static QStringList modes();
    bool tunEnabled() const;
    QString tunStack() const;
    static QStringList tunStacks();
    bool systemProxy() const;
    QStringList bypassDomain() const;
    bool vpnEnabled() const;
    bool vpnSystemProxy() const;

    // Through the controller: the core gets the new mode at once, and global also points the main
    // selector at the global group. An unknown name changes nothing.
    Q_INVOKABLE void changeMode(const QString& mode);
    Q_INVOKABLE void setTunEnabled(bool enabled);
    // An unknown name changes nothing.
    Q_INVOKABLE void setTunStack(const QString& stack);
    Q_INVOKABLE void setSystemProxy(bool enabled);
    Q_INVOKABLE void setBypassDomain(const QStringList& domains);
    Q_INVOKABLE void setVpnEnabled(bool enabled);
    Q_INVOKABLE void setVpnSystemProxy(bool enabled);

Q_SIGNALS:
    void modeChanged();
    void tunChanged();
    void networkChanged();
    void vpnChanged();

private:
    const MonitorLinks& m_links;
    Subscription m_patchWatch;
    Subscription m_networkWatch;
    Subscription m_vpnWatch;
};

} // namespace nelmo
