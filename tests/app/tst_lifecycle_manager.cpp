/*
 * Hands the lifecycle manager one application state on a virtual clock and counts the IP checks
 * that reach the fake core access, both right after the call and once the clock has been advanced.
 */
#include "app/lifecycle_manager.h"
#include "support/controller_world.h"
#include "support/fake_core_run_access.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Qt::ApplicationState)

class TestLifecycleManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backInTheForegroundTheIpIsCheckedAfterAFrame_data() {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("checks");
        QTest::newRow("active, nothing known") << Qt::ApplicationActive << false << 1;
        QTest::newRow("active, address known") << Qt::ApplicationActive << true << 0;
        QTest::newRow("hidden") << Qt::ApplicationHidden << false << 0;
    }
    void backInTheForegroundTheIpIsCheckedAfterAFrame() {
        QFETCH(Qt::ApplicationState, state);
        QFETCH(bool, known);
        QFETCH(int, checks);
        test::FakeCoreRunAccess access;
        if (known) {
            // A default IpInfo is enough to count as a known address, so this row expects 0
            // checks.
            access.detection.ipInfo = IpInfo{};
        }
        // The state points at `access`, which is declared first and so outlives the world and the
        // manager.
        test::ControllerWorld world(ControllerState{.coreRun = &access},
                                    test::ControllerWorld::Clock::virtualTime);
        LifecycleManager manager(world.controller);
        manager.onStateChanged(state);
        // Still 0 even for the row that expects 1: the check is deferred, not made inside the
        // call.
        QCOMPARE(access.checkIpNum, 0);
        // Advancing by zero passes no time but runs what is already due; the first row goes from 0
        // to 1 here.
        world.time->advance(0ms);
        QCOMPARE(access.checkIpNum, checks);
    }
};

QTEST_MAIN(TestLifecycleManager)
#include "tst_lifecycle_manager.moc"
