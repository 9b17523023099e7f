/*
 * Checks the state records behind the interface: how connections and logs are filtered, how
 * records compare, hash and print, what a fresh state holds, and how a group name leads to the
 * proxy in use. The builders at the top make small fixed inputs, and the filter tests pass them
 * with keywords and a query through list(). Table tests come in pairs: the slot ending in _data
 * fills rows, and Qt Test then runs its partner once per row. QFETCH finds a value by its column
 * name, so both slots must spell it alike. No test relies on another having run.
 */
#include "models/app_state.h"
#include "models/core_facing_state.h"
#include "models/list_state.h"
#include "models/navigation_state.h"
#include "models/proxies_state.h"
#include "models/view_model.h"
#include "net/network_interface_ext.h"

#include <QTest>

using namespace nelmo;

namespace {

TrackerInfo connection(QString network, QString host, QString ip, QString process, QList<QString> chains) {
    TrackerInfo info;
    // Has to come before the moves below, which may leave host and ip empty.
    info.id = host + ip;
    info.metadata.network = std::move(network);
    info.metadata.host = std::move(host);
    info.metadata.destinationIP = std::move(ip);
    info.metadata.process = std::move(process);
    info.chains = std::move(chains);
    return info;
}

// The records differ so that a hit shows which field matched. The second has no host, so its id is
// the bare address, and DIRECT is a chain in the second but a process in the third.
QList<TrackerInfo> connections() {
    return {connection("tcp", "www.example.com", "93.184.216.34", "firefox", {"Proxy", "HK1"}),
            connection("udp", "", "10.0.0.2", "ntpd", {"DIRECT"}),
            connection("tcp", "api.test", "1.1.1.1", "DIRECT", {"Auto"})};
}

// One entry per level, with "dial" in two payloads in different case, so level, text and case can
// be tested apart.
QList<Log> logs() {
    return {{LogLevel::info, QStringLiteral("[APP] started"), QString()},
            {LogLevel::warning, QStringLiteral("dial timeout"), QString()},
            {LogLevel::error, QStringLiteral("Dial failed"), QString()}};
}

// An absent now stands for a group with nothing selected. Leaving out testUrl gives a group
// without a test address.
Group group(QString name, GroupType type, std::optional<QString> now, std::optional<QString> testUrl = {}) {
    Group out;
    out.name = std::move(name);
    out.type = type;
    out.now = std::move(now);
    out.testUrl = std::move(testUrl);
    return out;
}

} // namespace

class TestInterfaceState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void connectionFilter_data() {
        QTest::addColumn<QList<QString>>("keywords");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<QString>>("ids");
        const QString first = QStringLiteral("www.example.com93.184.216.34");
        const QString second = QStringLiteral("10.0.0.2");
        const QString third = QStringLiteral("api.test1.1.1.1");
        QTest::newRow("everything") << QList<QString>{} << "" << QList<QString>{first, second, third};
        QTest::newRow("host, trimmed") << QList<QString>{} << "  EXAMPLE  " << QList<QString>{first};
        QTest::newRow("network") << QList<QString>{} << " udp" << QList<QString>{second};
        QTest::newRow("process") << QList<QString>{} << "fire" << QList<QString>{first};
        // The chains Proxy and HK1 are joined with nothing between them, so a query may run across
        // the border of two names.
        QTest::newRow("chains joined") << QList<QString>{} << "proxyhk" << QList<QString>{first};
        QTest::newRow("address untrimmed") << QList<QString>{} << "10.0.0" << QList<QString>{second};
        QTest::newRow("address never trimmed") << QList<QString>{} << " 10.0.0 " << QList<QString>{};
        // A keyword may match a chain, as in the second record, or the process, as in the third.
        QTest::newRow("keyword in chains or process")
            << QList<QString>{"DIRECT"} << "" << QList<QString>{second, third};
        // Unlike the query, a keyword is compared with its case.
        QTest::newRow("keyword is exact") << QList<QString>{"direct"} << "" << QList<QString>{};
        QTest::newRow("every keyword") << QList<QString>{"Proxy", "HK1"} << "" << QList<QString>{first};
        // DIRECT alone keeps the second and third records, and "api" then narrows them to the
        // third, so both conditions must hold.
        QTest::newRow("keyword and text") << QList<QString>{"DIRECT"} << "api" << QList<QString>{third};
    }
    void connectionFilter() {
        QFETCH(QList<QString>, keywords);
        QFETCH(QString, query);
        QFETCH(QList<QString>, ids);
        QList<QString> found;
        for (const TrackerInfo& info : list(TrackerInfosState{connections(), keywords, query, true})) {
            found.append(info.id);
        }
        // Comparing whole lists also fixes the order, which must stay that of the input.
        QCOMPARE(found, ids);
    }

    void logFilter_data() {
        QTest::addColumn<QList<QString>>("keywords");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<QString>>("payloads");
        QTest::newRow("everything") << QList<QString>{} << ""
                                    << QList<QString>{"[APP] started", "dial timeout", "Dial failed"};
        // For logs a keyword is compared with the level name.
        QTest::newRow("level keyword") << QList<QString>{"error"} << "" << QList<QString>{"Dial failed"};
        // Only the warning contains "timeout", so the level and the text have to match in the same
        // entry.
        QTest::newRow("text only in other levels")
            << QList<QString>{"error"} << "timeout" << QList<QString>{};
        // An entry has one level and must satisfy both keywords, so asking for two levels finds
        // nothing.
        QTest::newRow("two levels") << QList<QString>{"error", "warning"} << "" << QList<QString>{};
        // No payload contains "warn"; the hit comes from part of the level name "warning".
        QTest::newRow("level name") << QList<QString>{} << "warn" << QList<QString>{"dial timeout"};
        QTest::newRow("payload any case")
            << QList<QString>{} << "DIAL" << QList<QString>{"dial timeout", "Dial failed"};
        // Blanks count here, unlike in the host search for connections: "dial timeout" has no
        // blank before "dial".
        QTest::newRow("not trimmed") << QList<QString>{} << " dial" << QList<QString>{};
    }
    void logFilter() {
        QFETCH(QList<QString>, keywords);
        QFETCH(QString, query);
        QFETCH(QList<QString>, payloads);
        QList<QString> found;
        for (const Log& log : list(LogsState{logs(), keywords, query, true})) {
            found.append(log.payload);
        }
        QCOMPARE(found, payloads);
    }

    void recordEquality() {
        const Rule a{1, QStringLiteral("DOMAIN,a.com,DIRECT"), std::nullopt};
        const Rule b{2, QStringLiteral("MATCH,,DIRECT"), std::nullopt};
        SetupState one;
        one.addedRules = {a, b};
        SetupState two;
        // Built in two steps, so that equality has to come from the items and not from how the
        // list was made.
        two.addedRules = QList<Rule>{a} << b;
        QCOMPARE(one, two);
        QCOMPARE(hashOf(one), hashOf(two));
        // Rules form a list, so the same items in another order make a different state.
        two.addedRules = {b, a};
        QVERIFY(!(one == two));

        ProxiesListState unfolded;
        unfolded.currentUnfoldSet = {QStringLiteral("x"), QStringLiteral("y")};
        ProxiesListState reordered = unfolded;
        // A set has no order, so swapping the items must change neither equality nor the hash. A
        // hash that depended on insertion order would break the second check.
        reordered.currentUnfoldSet = {QStringLiteral("y"), QStringLiteral("x")};
        QCOMPARE(unfolded, reordered);
        QCOMPARE(hashOf(unfolded), hashOf(reordered));

        // The same fields in another record type are another value.
        QVERIFY(hashOf(GroupsState{}) != hashOf(NavigationItemsState{}));
    }

    void pairsAndTriples() {
        const VM2<bool, QList<QString>> pair{true, {QStringLiteral("x"), QStringLiteral("y")}};
        const VM2<bool, QList<QString>> other{true,
                                              QList<QString>{QStringLiteral("x")} << QStringLiteral("y")};
        QCOMPARE(pair, other);
        QCOMPARE(hashOf(pair), hashOf(other));
        // The text names the type arguments too: QString prints as String, QList as List, and an
        // optional type gets a question mark with null for no value.
        QCOMPARE(toText(pair), QStringLiteral("VM2<bool, List<String>>(a: true, b: [x, y])"));
        QCOMPARE(toText(VM2<bool, bool>{true, false}), QStringLiteral("VM2<bool, bool>(a: true, b: false)"));
        QCOMPARE(toText(VM3<bool, std::optional<QString>, int>{false, std::nullopt, 2}),
                 QStringLiteral("VM3<bool, String?, int>(a: false, b: null, c: 2)"));
        QCOMPARE(toText(NetworkDetectionState{true, std::nullopt}),
                 QStringLiteral("NetworkDetectionState(isLoading: true, ipInfo: null)"));
    }

    void appStateAtStart() {
        const AppState state;
        QCOMPARE(state.pageLabel, PageLabel::dashboard);
        QCOMPARE(state.coreStatus, CoreStatus::connecting);
        QCOMPARE(state.requests.maximum(), 1000);
        QCOMPARE(state.logs.maximum(), 1000);
        QCOMPARE(state.traffics.maximum(), 30);
        QVERIFY(!state.runTime);
        // Each start value has lists of its own.
        QVERIFY(!(AppState{}.logs == state.logs));
    }

    void selectedProxy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SelectedProxyState>("expected");
        // Proxy selects Auto and Auto selects HK1, which is no group, so the walk ends there.
        // Proxy has no test address, so U comes from Auto.
        QTest::newRow("through nested groups")
            << "Proxy" << SelectedProxyState{"HK1", true, QStringLiteral("U")};
        // A name that matches no group is its own result.
        QTest::newRow("no such group") << "X" << SelectedProxyState{"X", true, std::nullopt};
        QTest::newRow("empty") << "" << SelectedProxyState{"", false, std::nullopt};
        // The map entry JP goes before the group's own selection US, while the test address still
        // comes from the group.
        QTest::newRow("selection in the map")
            << "Pick" << SelectedProxyState{"JP", true, QStringLiteral("P")};
        QTest::newRow("nothing selected") << "Empty" << SelectedProxyState{"Empty", true, std::nullopt};
        // A selects B and B selects A again. The walk must stop there, giving A with the address
        // of B, the last group passed.
        QTest::newRow("cycle ends") << "A" << SelectedProxyState{"A", true, QStringLiteral("b-url")};
    }
    void selectedProxy() {
        QFETCH(QString, name);
        QFETCH(SelectedProxyState, expected);
        const QList<Group> groups{
            group("Proxy", GroupType::Selector, "Auto"),   group("Auto", GroupType::URLTest, "HK1", "U"),
            group("Pick", GroupType::Selector, "US", "P"), group("Empty", GroupType::Selector, std::nullopt),
            group("A", GroupType::Selector, "B", "a-url"), group("B", GroupType::Selector, "A", "b-url")};
        // Only Pick has an entry; the other groups fall back on their own selection.
        const OrderedMap<QString, QString> selected{{QStringLiteral("Pick"), QStringLiteral("JP")}};
        QCOMPARE(computeRealSelectedProxyState(name, groups, selected), expected);
    }

    void wifi_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wifi");
        QTest::newRow("wlan0") << "wlan0" << true;
        QTest::newRow("Wi-Fi") << "Wi-Fi" << true;
        // Only the name is looked at. A shared prefix is not enough: eth0 counts but eth1 does
        // not, and en0 counts but enp3s0 does not.
        QTest::newRow("en0") << "en0" << true;
        QTest::newRow("eth0") << "eth0" << true;
        QTest::newRow("eth1") << "eth1" << false;
        QTest::newRow("enp3s0") << "enp3s0" << false;
    }
    void wifi() {
        QFETCH(QString, name);
        QFETCH(bool, wifi);
        QCOMPARE(isWifi(name), wifi);
    }

    void ipv4() {
        // One IPv4 address among others is enough; a list without one, or an empty list, gives
        // false.
        QVERIFY(includesIPv4(
            {QHostAddress(QStringLiteral("fe80::1")), QHostAddress(QStringLiteral("10.0.0.2"))}));
        QVERIFY(!includesIPv4({QHostAddress(QStringLiteral("fe80::1"))}));
        QVERIFY(!includesIPv4(QList<QHostAddress>{}));
    }
};

// Generates a main function with a QCoreApplication, so no display is needed. The .moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInterfaceState)
#include "tst_interface_state.moc"
