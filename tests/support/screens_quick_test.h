#pragma once

// Runs the Qt Quick Tests of a screen folder over the monitoring world: the stand-in core running
// behind the screens' links, the Nelmo module and the catalogue as the application has them, and the
// world readable from QML as `Standin`, what a screen reader reads as `AccessibleProbe`, and Qt's model
// tester as `ModelTester`.

#include "support/accessible_probe.h"
#include "support/monitor_world.h"

#include <QObject>
#include <QQmlEngine>
#include <memory>

namespace nelmo::test {

// Qt Quick Test's set-up hooks: the world starts once the application object exists.
class ScreensQuickSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    std::unique_ptr<MonitorWorld> m_world;
    AccessibleProbe m_probe;
};

// Runs every tst_*.qml of `qmlDir` (or the files given with -input); the Qt Quick Test exit code.
int runScreensQuickTest(int argc, char** argv, const char* name, const char* qmlDir);

} // namespace nelmo::test
