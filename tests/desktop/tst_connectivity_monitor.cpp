#include "desktop/connectivity_monitor.h"

#include <QTest>

using namespace nelmo;
using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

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
        QTest::newRow("wired with a VPN")
            << Reachability::Online << Medium::Ethernet << true << QList{ethernet, vpn};
        QTest::newRow("mobile") << Reachability::Site << Medium::Cellular << false << QList{mobile};
        QTest::newRow("Bluetooth") << Reachability::Local << Medium::Bluetooth << false << QList{bluetooth};
        QTest::newRow("offline") << Reachability::Disconnected << Medium::WiFi << false << QList{none};
        QTest::newRow("unknown medium") << Reachability::Unknown << Medium::Unknown << false << QList{other};
    }
    void reportsBecomeConnectionKinds() {
        QFETCH(Reachability, reachability);
        QFETCH(Medium, medium);
        QFETCH(bool, vpnUp);
        QFETCH(QList<ConnectivityResult>, kinds);
        QCOMPARE(connectionKinds(reachability, medium, vpnUp), kinds);
    }
};

QTEST_GUILESS_MAIN(TestConnectivityMonitor)
#include "tst_connectivity_monitor.moc"
