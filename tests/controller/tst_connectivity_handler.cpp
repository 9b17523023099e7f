/*
 * Checks when a report of network connections leads to an IP check. Each row plays a series of
 * reports into a handler that works on a controller with a fake host and a virtual clock. The fake
 * state counts the checks and keeps the local addresses found.
 */
#include "controller/connectivity_handler.h"
#include "support/controller_world.h"
#include "support/fake_core_run_access.h"
#include "support/fake_system_host.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

// Lets the test table store these lists as column types.
Q_DECLARE_METATYPE(QList<ConnectivityResult>)
Q_DECLARE_METATYPE(QList<QList<ConnectivityResult>>)

class TestConnectivityHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aReportThatOnlyAddsOrRemovesAVpnChecksNoIp_data() {
        using enum ConnectivityResult;
        QTest::addColumn<QList<QList<ConnectivityResult>>>("reports");
        QTest::addColumn<int>("checks");
        QTest::newRow("first report without a VPN") << QList<QList<ConnectivityResult>>{{wifi}} << 1;
        // Before the first report no VPN is assumed, so this one counts as adding it.
        QTest::newRow("first report with a VPN") << QList<QList<ConnectivityResult>>{{wifi, vpn}} << 0;
        QTest::newRow("VPN added") << QList<QList<ConnectivityResult>>{{wifi}, {wifi, vpn}} << 1;
        // Wifi checks once, adding the VPN does not, and the move to ethernet checks again because
        // the VPN is there before and after.
        QTest::newRow("VPN kept") << QList<QList<ConnectivityResult>>{{wifi}, {wifi, vpn}, {ethernet, vpn}}
                                  << 2;
        QTest::newRow("VPN removed") << QList<QList<ConnectivityResult>>{{wifi, vpn}, {wifi}} << 0;
        // Being offline is a report like the others: no VPN before or after, so both reports
        // check.
        QTest::newRow("offline and back") << QList<QList<ConnectivityResult>>{{none}, {wifi}} << 2;
    }
    void aReportThatOnlyAddsOrRemovesAVpnChecksNoIp() {
        QFETCH(QList<QList<ConnectivityResult>>, reports);
        QFETCH(int, checks);
        QTemporaryDir dir;
        test::FakeSystemHost host(dir.filePath(QStringLiteral("p.json")), dir.filePath(QStringLiteral("db")));
        test::FakeCoreRunAccess state;
        // The world is made after the host and the state it points at, so it is gone before they
        // are.
        test::ControllerWorld world(ControllerState{.coreRun = &state},
                                    test::ControllerWorld::Clock::virtualTime);
        world.controller.setSystemHost(&host);
        ConnectivityHandler handler(world.controller);
        for (const QList<ConnectivityResult>& report : reports) {
            handler.onChanged(report);
        }
        QCOMPARE(state.checkIpNum, checks);
        // Each report looks the local address up again.
        world.time->advance(300ms);
        // The lookup does not depend on the VPN rule: the row "VPN kept" has two checks but three
        // lookups.
        QCOMPARE(state.localIps.count(std::optional(host.address)), reports.size());
    }
};

QTEST_GUILESS_MAIN(TestConnectivityHandler)
#include "tst_connectivity_handler.moc"
