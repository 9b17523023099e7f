#pragma once

// What the monitoring screens and the dashboard reach of the running application (singleton
// `Monitoring`): the state container and the core link that their view models are made over, the
// actions each asks of the application, the user feedback, and the export of the log list. The application
// installs the links before the window's QML loads; tests install their own.

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nelmo {

class CoreController;
class DashboardActions;
class MonitorActions;
class Store;
class UserFeedback;

struct MonitorLinks {
    Store& store;
    MonitorActions& actions;
    DashboardActions& dashboard;
    UserFeedback& feedback;
    CoreController& core;
    // Fetches the current profile's plan figures from the panel; empty while nothing can.
    std::function<void()> refreshQuota;
};

class Monitoring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Monitoring(const MonitorLinks& links, QObject* parent);
    // Over the installed links; none before they are installed.
    static Monitoring* create(QQmlEngine* engine, QJSEngine*);
    static void install(const MonitorLinks* links);
    // The installed links; throws std::logic_error while none are.
    static const MonitorLinks& links();

    // Saves the whole log list, whatever the page filters, to a file the user picks; confirms a saved
    // file with a message, shows a failure as a status message and a cancelled dialog not at all.
    Q_INVOKABLE void exportLogs();

private:
    const MonitorLinks& m_links;
};

} // namespace nelmo
