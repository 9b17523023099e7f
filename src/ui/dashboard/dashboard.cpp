/*
 * Serves the dashboard to QML: widgets() reads the chosen cards from the store at each call, and a
 * listener on the application settings signals when that list changes. The status and controls
 * objects are members made over the same links, so they live as long as the dashboard.
 */
#include "ui/dashboard/dashboard.h"

#include "state/store.h"
#include "ui/monitor/monitoring.h"

namespace nelmo {

Dashboard::Dashboard(const MonitorLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_status(links, this)
    , m_controls(links, this) {
    // The lambda keeps its own copy of the last list seen, so a change to another setting emits
    // nothing.
    m_settingsWatch = links.store.appSettingProvider.listen(
        [this, chosen = links.store.appSettingProvider.value().dashboardWidgets](
            const AppSettingProps& settings) mutable {
            if (settings.dashboardWidgets != chosen) {
                chosen = settings.dashboardWidgets;
                Q_EMIT widgetsChanged();
            }
        });
}

Dashboard* Dashboard::create(QQmlEngine* engine, QJSEngine*) {
    try {
        return new Dashboard(Monitoring::links(), engine);
    } catch (const std::logic_error&) {
        // The engine reports a singleton that could not be made; an exception must not cross it.
        qCritical("The dashboard is read before start-up installed the monitoring links");
        return nullptr;
    }
}

QStringList Dashboard::widgets() const {
    QStringList names;
    for (DashboardWidget widget : m_links.store.appSettingProvider.value().dashboardWidgets) {
        names.append(toStored(widget));
    }
    return names;
}

} // namespace nelmo
