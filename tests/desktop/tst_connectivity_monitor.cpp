/*
 * Drives connectionKinds and hasDefaultRoute with rows of inputs, then builds a real
 * ConnectivityMonitor and looks at what the process has mapped. A slot ending in _data fills the
 * rows for the slot it is named after, which then runs once per row. The route tables are text in
 * the layout Linux gives in /proc/net/route and /proc/net/ipv6_route, so those rows do not depend
 * on the machine's own network. The last test does depend on the machine and is skipped where
 * NetworkManager is the backend.
 */
#include "desktop/connectivity_monitor.h"
#include "desktop/default_route_watch.h"

#include <QFile>
#include <QTest>

using namespace nelmo;
using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

// Lets the list travel as a test data column, which is stored and fetched by its metatype.
Q_DECLARE_METATYPE(QList<ConnectivityResult>)

class TestConnectivityMonitor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportsBecomeConnectionKinds_data() {
        using enum ConnectivityResult;
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<Medium>("medium");
        QTest::addColumn<bool>("vpnUp");
        QTest::addColumn<QList<ConnectivityResult>>("kinds");
        QTest::newRow("Wi-Fi") << Reachability::Online << Medium::WiFi << false << QList{wifi};
        // The VPN is added to the medium, not put in its place, and comes after it; the list
        // comparison is sensitive to that order.
        QTest::newRow("wired with a VPN")
            << Reachability::Online << Medium::Ethernet << true << QList{ethernet, vpn};
        QTest::newRow("mobile") << Reachability::Site << Medium::Cellular << false << QList{mobile};
        QTest::newRow("Bluetooth") << Reachability::Local << Medium::Bluetooth << false << QList{bluetooth};
        // Being disconnected outweighs the medium: Wi-Fi is still named here, yet the result is
        // none.
        QTest::newRow("offline") << Reachability::Disconnected << Medium::WiFi << false << QList{none};
        // Unknown reachability does not count as offline, so the result is other and not none.
        QTest::newRow("unknown medium") << Reachability::Unknown << Medium::Unknown << false << QList{other};
    }
    void reportsBecomeConnectionKinds() {
        QFETCH(Reachability, reachability);
        QFETCH(Medium, medium);
        QFETCH(bool, vpnUp);
        QFETCH(QList<ConnectivityResult>, kinds);
        QCOMPARE(connectionKinds(reachability, medium, vpnUp), kinds);
    }

    void defaultRouteFromRouteTables_data() {
        QTest::addColumn<QByteArray>("ipv4");
        QTest::addColumn<QByteArray>("ipv6");
        QTest::addColumn<bool>("online");
        const QByteArray headings =
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
        const QByteArray ipv4Subnet = "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
        // Destination and prefix length are zero, as for a default route, but the flags carry the
        // reject bit 0200, so this entry must not count as a way out.
        const QByteArray ipv6Unreachable =
            "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
            "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
        QTest::newRow("nothing") << headings << QByteArray() << false;
        QTest::newRow("a subnet only") << headings + ipv4Subnet << ipv6Unreachable << false;
        QTest::newRow("IPv4 default through a gateway")
            << headings + ipv4Subnet + "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
            << ipv6Unreachable << true;
        // Flags 0002 mark a gateway without the up bit 0001; the usable row above has both, 0003.
        QTest::newRow("IPv4 default of a link that is down")
            << headings + "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"
            << QByteArray() << false;
        // The up bit is set in 0201, but so is the reject bit 0200, so being up is not enough.
        QTest::newRow("IPv4 default that rejects")
            << headings + "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n"
            << QByteArray() << false;
        // The unreachable entry comes first, so the search has to go on past it to find the usable
        // default on wlan0.
        QTest::newRow("IPv6 default only")
            << headings
            << ipv6Unreachable +
                   "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                   "fe800000000000000000000000000001 00000400 00000001 00000000 00450003 wlan0\n"
            << true;
    }
    void defaultRouteFromRouteTables() {
        QFETCH(QByteArray, ipv4);
        QFETCH(QByteArray, ipv6);
        QFETCH(bool, online);
        QCOMPARE(hasDefaultRoute(ipv4, ipv6), online);
    }

    // GLib's monitor would map GIO and the libraries of its modules for as long as the program runs.
    void withoutNetworkManagerNoGioIsLoaded() {
        const ConnectivityMonitor monitor([](const QList<ConnectivityResult>&) {});
        const QNetworkInformation* information = QNetworkInformation::instance();
        // The instance is null when no backend was loaded; that case goes on to the check below.
        if (information && information->backendName() == QStringLiteral("networkmanager")) {
            QSKIP("NetworkManager reports on this machine");
        }
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        // The maps file lists mapped libraries by path, so a GIO loaded even indirectly, through a
        // plugin, would show up here.
        QVERIFY(!maps.readAll().contains("libgio-2.0"));
    }
};

QTEST_GUILESS_MAIN(TestConnectivityMonitor)
#include "tst_connectivity_monitor.moc"
