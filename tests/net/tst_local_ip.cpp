/*
 * Checks which address localIpAddress picks from a list of interfaces, and that machineInterfaces
 * leaves out unusable ones. The choice is tested on hand-made lists, so it does not depend on the
 * network of the machine running the test; the filter is tested on the real interfaces.
 */
#include "net/local_ip.h"

#include <QTest>

using namespace nelmo;

namespace {

// Keeps the addresses in the order given, which matters because some rows put IPv6 first to show
// that position does not decide.
InterfaceAddresses interfaceWith(const char* name, std::initializer_list<const char*> addresses) {
    InterfaceAddresses out{.name = QString::fromLatin1(name), .addresses = {}};
    for (const char* address : addresses) {
        out.addresses.append(QHostAddress(QString::fromLatin1(address)));
    }
    return out;
}

} // namespace

// Lets the list serve as a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<InterfaceAddresses>)

class TestLocalIp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picksTheAddressShownOnTheDashboard_data() {
        QTest::addColumn<QList<InterfaceAddresses>>("interfaces");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wired with IPv6 and IPv4: the IPv4")
            << QList{interfaceWith("enp3s0", {"2001:db8::5", "192.168.1.20"})}
            << QStringLiteral("192.168.1.20");
        QTest::newRow("only IPv6") << QList{interfaceWith("enp3s0", {"2001:db8::5"})}
                                   << QStringLiteral("2001:db8::5");
        // The interface's kind outranks the address family: wlan0 is listed second and has only
        // IPv6, yet it beats the wired IPv4.
        QTest::newRow("Wi-Fi before IPv4, even with IPv6 only")
            << QList{interfaceWith("enp3s0", {"192.168.1.20"}), interfaceWith("wlan0", {"2001:db8::7"})}
            << QStringLiteral("2001:db8::7");
        // Without Wi-Fi the family decides between interfaces, so enp3s0 wins although tun0 is
        // listed first.
        QTest::newRow("IPv4 interface before an IPv6 one")
            << QList{interfaceWith("tun0", {"2001:db8::9"}), interfaceWith("enp3s0", {"10.0.0.2"})}
            << QStringLiteral("10.0.0.2");
        // Wi-Fi takes precedence only if it has an address to offer.
        QTest::newRow("an interface without addresses is passed over")
            << QList{interfaceWith("wlan0", {}), interfaceWith("enp3s0", {"10.0.0.2"})}
            << QStringLiteral("10.0.0.2");
        QTest::newRow("no address at all") << QList{interfaceWith("wlan0", {})} << QString();
    }
    void picksTheAddressShownOnTheDashboard() {
        QFETCH(QList<InterfaceAddresses>, interfaces);
        QFETCH(QString, expected);
        QCOMPARE(localIpAddress(interfaces), expected);
    }

    void machineInterfacesLeaveLoopbackOut() {
        // Passes without checking anything on a machine with no other addresses. Link-local means
        // 169.254.x.x or fe80::, which are valid on one network segment only.
        for (const InterfaceAddresses& interface : machineInterfaces()) {
            for (const QHostAddress& address : interface.addresses) {
                QVERIFY2(!address.isLoopback() && !address.isLinkLocal(), qPrintable(address.toString()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestLocalIp)
#include "tst_local_ip.moc"
