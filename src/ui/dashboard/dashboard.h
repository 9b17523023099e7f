#pragma once

// The dashboard as QML sees it (singleton `Dashboard`): the cards chosen in the settings, in their
// order, and what the status cards and the controls show. Made over the links the application installs
// for the monitoring screens.

#include "state/provider.h"
#include "ui/dashboard/dashboard_controls.h"
#include "ui/dashboard/dashboard_status.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class Dashboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The names of the chosen cards ("networkSpeed", "tunButton", ...).
    Q_PROPERTY(QStringList widgets READ widgets NOTIFY widgetsChanged)
    Q_PROPERTY(nelmo::DashboardStatus* status READ status CONSTANT)
    Q_PROPERTY(nelmo::DashboardControls* controls READ controls CONSTANT)

public:
    Dashboard(const MonitorLinks& links, QObject* parent);
    // Over the installed links; none before they are installed.
    static Dashboard* create(QQmlEngine* engine, QJSEngine*);

    QStringList widgets() const;
    DashboardStatus* status() { return &m_status; }
    DashboardControls* controls() { return &m_controls; }

Q_SIGNALS:
    void widgetsChanged();

private:
    const MonitorLinks& m_links;
    DashboardStatus m_status;
    DashboardControls m_controls;
    Subscription m_settingsWatch;
};

} // namespace nelmo
