/*
 * Checks how ClashConfig and its nested records travel between JSON text, C++ values and readable
 * text. Most cases go through two helpers, one parsing text into a record and one turning a record
 * back into text, so a case can compare values, the written form, or both. The cases separate
 * three outcomes for bad input: a lenient key falls back to its default, a damaged tun, dns or
 * geox-url map falls back as a section, and other damage makes the whole read throw. Further cases
 * pin default values, key order, equality and hashing. The cases share no state, so they can run
 * in any order.
 */
#include "models/clash_config.h"

#include <QTest>

using namespace nelmo;

namespace {

// Parsing and conversion are chained without catching anything, so an exception from either step
// reaches the caller. wholeReadFails depends on that.
ClashConfig read(const QString& text) {
    return fromJson<ClashConfig>(parseJson(text));
}

// Callers search the result for fragments such as "mode":"global", so these checks also rely on
// the serializer putting no space after a colon.
QString write(const ClashConfig& config) {
    return serializeJsonText(toJson(config));
}

} // namespace

// Qt Test runs each private slot as a test case. A slot whose name ends in _data is not a case
// itself: it fills the table for the slot with the same name, which then runs once per row.
class TestClashConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A missing key and an explicit null must mean the same thing. The second row nulls the
    // top-level keys that writesDefault expects in the output, so a key added there belongs here
    // too.
    void readsAsDefault_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("empty") << QStringLiteral("{}");
        QTest::newRow("all null") << QStringLiteral(
            R"({"mixed-port":null,"socks-port":null,"port":null,"redir-port":null,"tproxy-port":null,)"
            R"("mode":null,"allow-lan":null,"log-level":null,"ipv6":null,"find-process-mode":null,)"
            R"("keep-alive-interval":null,"unified-delay":null,"tcp-concurrent":null,"tun":null,"dns":null,)"
            R"("geox-url":null,"geodata-loader":null,"proxy-groups":null,"rule":null,"global-ua":null,)"
            R"("external-controller":null,"hosts":null})");
    }
    // Equality with a default record covers the fields as a group; the port and device literals
    // additionally catch a change of the defaults themselves, which comparing two default records
    // cannot show.
    void readsAsDefault() {
        QFETCH(QString, json);
        const ClashConfig config = read(json);
        QVERIFY(config == ClashConfig{});
        QCOMPARE(config.mixedPort, 7890);
        QCOMPARE(config.tun.device, QStringLiteral("NELMO"));
        // Equal records must hash alike, or lookups in hashed containers would miss them.
        QCOMPARE(hashOf(config), hashOf(ClashConfig{}));
    }

    // Each row pairs an input with a fragment expected in the rewritten JSON, so one row exercises
    // the reader and the writer together.
    void readsValues_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        // A fractional port is cut, not rounded: 7890.9 gives 7890, where rounding would give
        // 7891.
        QTest::newRow("real port cut")
            << QStringLiteral(R"({"mixed-port":7890.9})") << QStringLiteral(R"("mixed-port":7890)");
        // This key is lenient: an unknown word, or a value that is not text, becomes "always" and
        // the read goes on. An unknown "mode" or "log-level" throws instead, as wholeReadFails
        // shows.
        QTest::newRow("unknown find-process-mode") << QStringLiteral(R"({"find-process-mode":"sometimes"})")
                                                   << QStringLiteral(R"("find-process-mode":"always")");
        QTest::newRow("find-process-mode not a text") << QStringLiteral(R"({"find-process-mode":3})")
                                                      << QStringLiteral(R"("find-process-mode":"always")");
        QTest::newRow("find-process-mode off") << QStringLiteral(R"({"find-process-mode":"off"})")
                                               << QStringLiteral(R"("find-process-mode":"off")");
        QTest::newRow("controller open") << QStringLiteral(R"({"external-controller":"127.0.0.1:9090"})")
                                         << QStringLiteral(R"("external-controller":"127.0.0.1:9090")");
        QTest::newRow("controller closed") << QStringLiteral(R"({"external-controller":""})")
                                           << QStringLiteral(R"("external-controller":"")");
        QTest::newRow("mode") << QStringLiteral(R"({"mode":"global"})")
                              << QStringLiteral(R"("mode":"global")");
        // The names are deliberately out of alphabetical order, so a sorted map would write a.lan
        // first and fail. The comma-separated addresses must also survive as a single string.
        QTest::newRow("hosts keep order")
            << QStringLiteral(R"({"hosts":{"z.lan":"10.0.0.2","a.lan":"10.0.0.1, 10.0.0.3"}})")
            << QStringLiteral(R"("hosts":{"z.lan":"10.0.0.2","a.lan":"10.0.0.1, 10.0.0.3"})");
    }
    void readsValues() {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        // The full output is the failure message, because a missing fragment alone would not show
        // what was written instead.
        const QString written = write(read(json));
        QVERIFY2(written.contains(expected), qPrintable(written));
    }

    // Looks at the enum value itself, which the text comparison in readsValues cannot see.
    void externalControllerStatus() {
        QCOMPARE(read(QStringLiteral(R"({"external-controller":"127.0.0.1:9090"})")).externalController,
                 ExternalControllerStatus::open);
        QCOMPARE(read(QStringLiteral(R"({"external-controller":""})")).externalController,
                 ExternalControllerStatus::close);
    }

    // Input that must not be repaired. For tun, dns and geox-url the dividing line is the kind of
    // value: a section that is not a map throws here, while a map with bad contents is reset to
    // its defaults in sectionFallbacks.
    void wholeReadFails_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("unknown mode") << QStringLiteral(R"({"mode":"auto"})");
        QTest::newRow("unknown log level") << QStringLiteral(R"({"log-level":"verbose"})");
        QTest::newRow("unknown geodata loader") << QStringLiteral(R"({"geodata-loader":"fast"})");
        // The controller is a two-state setting stored as an address, so a different host is
        // rejected rather than kept. The enum's own name, "open", is no valid spelling either.
        QTest::newRow("other controller address")
            << QStringLiteral(R"({"external-controller":"0.0.0.0:9090"})");
        QTest::newRow("controller by name") << QStringLiteral(R"({"external-controller":"open"})");
        QTest::newRow("port as text") << QStringLiteral(R"({"mixed-port":"7890"})");
        QTest::newRow("boolean as text") << QStringLiteral(R"({"allow-lan":"true"})");
        QTest::newRow("tun as text") << QStringLiteral(R"({"tun":"x"})");
        QTest::newRow("tun as number") << QStringLiteral(R"({"tun":1})");
        QTest::newRow("dns as list") << QStringLiteral(R"({"dns":[]})");
        QTest::newRow("geox-url as text") << QStringLiteral(R"({"geox-url":"x"})");
        // One element of the wrong type is enough to reject the list, even though the first rule
        // is valid.
        QTest::newRow("rule not a text") << QStringLiteral(R"({"rule":["MATCH,DIRECT",1]})");
        QTest::newRow("host value not a text") << QStringLiteral(R"({"hosts":{"a.lan":1}})");
        QTest::newRow("global-ua as number") << QStringLiteral(R"({"global-ua":1})");
        // Group types are matched by exact case. "Select" fails, and so does "Selector" in the
        // next row, although that is the name of the C++ enumerator; the accepted word is
        // "select".
        QTest::newRow("group type capitalised")
            << QStringLiteral(R"({"proxy-groups":[{"name":"P","type":"Select"}]})");
        QTest::newRow("group type stored name")
            << QStringLiteral(R"({"proxy-groups":[{"name":"P","type":"Selector"}]})");
        QTest::newRow("group without type") << QStringLiteral(R"({"proxy-groups":[{"name":"P"}]})");
        QTest::newRow("group not a map") << QStringLiteral(R"({"proxy-groups":["P"]})");
    }
    void wholeReadFails() {
        QFETCH(QString, json);
        // Different failures may throw different types, so the check accepts anything derived from
        // std::exception. unknownGroupTypeIsUnimplemented is stricter about the type.
        QVERIFY_THROWS_EXCEPTION(std::exception, read(json));
    }

    // Calls the word parser directly to pin the exact exception type, which the broad check in
    // wholeReadFails would not notice changing.
    void unknownGroupTypeIsUnimplemented() {
        QVERIFY_THROWS_EXCEPTION(UnimplementedError, parseProfileType(QStringLiteral("Select")));
        QVERIFY_THROWS_EXCEPTION(UnimplementedError, parseProfileType(QStringLiteral("")));
    }

    // The words and enumerators do not map by spelling, as "select" and Selector show, so each
    // pair is listed. A new group type needs a row here.
    void profileTypes_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<GroupType>("type");
        QTest::newRow("select") << QStringLiteral("select") << GroupType::Selector;
        QTest::newRow("url-test") << QStringLiteral("url-test") << GroupType::URLTest;
        QTest::newRow("fallback") << QStringLiteral("fallback") << GroupType::Fallback;
        QTest::newRow("load-balance") << QStringLiteral("load-balance") << GroupType::LoadBalance;
        QTest::newRow("relay") << QStringLiteral("relay") << GroupType::Relay;
    }
    // Runs the mapping both ways, so the parser and the writer cannot drift apart for a listed
    // type.
    void profileTypes() {
        QFETCH(QString, word);
        QFETCH(GroupType, type);
        QCOMPARE(parseProfileType(word), type);
        QCOMPARE(profileTypeText(type), word);
    }

    // Damage inside a section repairs that section as a whole and leaves the rest of the record alone.
    void sectionFallbacks_data() {
        // Each row states the expected value of the three sections, including the untouched ones,
        // so a repair that spills into a neighbour fails as well.
        QTest::addColumn<QString>("json");
        QTest::addColumn<Tun>("tun");
        QTest::addColumn<Dns>("dns");
        QTest::addColumn<GeoXUrl>("geoXUrl");
        // The expected records start from defaults and change just the fields their row supplies.
        // This makes the rows also prove that keys absent from a section keep their defaults.
        Tun gvisor;
        gvisor.stack = TunStack::gvisor;
        gvisor.device = QStringLiteral("utun");
        Dns listen;
        listen.listen = QStringLiteral("127.0.0.1:53");
        Dns filterCode;
        filterCode.fallbackFilter.geoipCode = QStringLiteral("IR");
        GeoXUrl mmdb;
        mmdb.mmdb = QStringLiteral("http://127.0.0.1/country.mmdb");

        // The valid device and enable values are lost together with the unknown stack: the result
        // is a default Tun, not a Tun with a default stack.
        QTest::newRow("unknown stack")
            << QStringLiteral(
                   R"({"tun":{"enable":true,"device":"utun","stack":"fast","dns-hijack":[]},"mixed-port":1})")
            << Tun{} << Dns{} << GeoXUrl{};
        QTest::newRow("tun value of wrong type")
            << QStringLiteral(R"({"tun":{"device":"utun","enable":"yes"}})") << Tun{} << Dns{} << GeoXUrl{};
        QTest::newRow("tun read") << QStringLiteral(R"({"tun":{"device":"utun","stack":"gvisor"}})") << gvisor
                                  << Dns{} << GeoXUrl{};
        // The number in "listen" also discards the well-formed nameserver, ipv6 and enable values
        // beside it.
        QTest::newRow("dns listen as number")
            << QStringLiteral(R"({"dns":{"listen":53,"enable":false,"ipv6":true,"nameserver":["1.1.1.1"]}})")
            << Tun{} << Dns{} << GeoXUrl{};
        QTest::newRow("dns only listen")
            << QStringLiteral(R"({"dns":{"listen":"127.0.0.1:53"}})") << Tun{} << listen << GeoXUrl{};
        QTest::newRow("unknown dns mode")
            << QStringLiteral(R"({"dns":{"listen":"x","enhanced-mode":"fakeIp"}})") << Tun{} << Dns{}
            << GeoXUrl{};
        QTest::newRow("policy value not a text")
            << QStringLiteral(R"({"dns":{"listen":"x","nameserver-policy":{"a":1}}})") << Tun{} << Dns{}
            << GeoXUrl{};
        // Damage in the nested filter is not contained there. It resets the entire dns section, so
        // the listen value "x" disappears too.
        QTest::newRow("damaged fallback filter")
            << QStringLiteral(R"({"dns":{"listen":"x","fallback-filter":{"geoip":"no"}}})") << Tun{} << Dns{}
            << GeoXUrl{};
        QTest::newRow("fallback filter as text")
            << QStringLiteral(R"({"dns":{"listen":"x","fallback-filter":"x"}})") << Tun{} << Dns{}
            << GeoXUrl{};
        // A partial filter is not damage: geoip-code is taken and the remaining filter fields keep
        // their defaults.
        QTest::newRow("filter only geoip-code")
            << QStringLiteral(R"({"dns":{"fallback-filter":{"geoip-code":"IR"}}})") << Tun{} << filterCode
            << GeoXUrl{};
        // Compare with the next row: a number for asn discards the valid mmdb address, whereas a
        // null asn counts as missing and leaves mmdb in place.
        QTest::newRow("geox url damaged")
            << QStringLiteral("{\"geox-url\":{\"mmdb\":\"http://127.0.0.1/x\",\"asn\":1}}") << Tun{} << Dns{}
            << GeoXUrl{};
        QTest::newRow("geox url one key")
            << QStringLiteral("{\"geox-url\":{\"mmdb\":\"http://127.0.0.1/country.mmdb\",\"asn\":null}}")
            << Tun{} << Dns{} << mmdb;
    }
    void sectionFallbacks() {
        QFETCH(QString, json);
        QFETCH(Tun, tun);
        QFETCH(Dns, dns);
        QFETCH(GeoXUrl, geoXUrl);
        // The read must not throw for any row; the damage has to be absorbed before the three
        // comparisons.
        const ClashConfig config = read(json);
        QVERIFY2(config.tun == tun, qPrintable(toText(config.tun)));
        QVERIFY2(config.dns == dns, qPrintable(toText(config.dns)));
        QVERIFY2(config.geoXUrl == geoXUrl, qPrintable(toText(config.geoXUrl)));
    }

    // The port comes after the damaged section in the input, so reading has to continue past the
    // repair. The dnsHijack check spells out one restored default instead of trusting a comparison
    // with Tun{}.
    void damagedSectionKeepsTheRest() {
        const ClashConfig config = read(QStringLiteral(R"({"tun":{"stack":"fast"},"mixed-port":1234})"));
        QCOMPARE(config.mixedPort, 1234);
        QVERIFY(config.tun == Tun{});
        QCOMPARE(config.tun.dnsHijack, QList<QString>{QStringLiteral("any:53")});
    }

    // Called directly, these readers return defaults for a value that is not a map. Reading a
    // whole config is stricter and throws for such a section, as wholeReadFails shows.
    void safeReadersWithoutMap() {
        QVERIFY(Tun::safeFormJson(json::value(nullptr)) == Tun{});
        QVERIFY(Dns::safeDnsFromJson(json::value("x")) == Dns{});
        QVERIFY(GeoXUrl::safeFormJson(json::value(1)) == GeoXUrl{});
    }

    // Name and type suffice for a group. The optional fields must stay unset rather than take
    // values such as false or 0, so that "not given" remains distinguishable from "given as
    // false".
    void groupWithOnlyNameAndType() {
        const ClashConfig config = read(QStringLiteral(R"({"proxy-groups":[{"name":"P","type":"select"}]})"));
        QCOMPARE(config.proxyGroups.size(), 1);
        const ProxyGroup& group = config.proxyGroups.first();
        ProxyGroup expected;
        expected.name = QStringLiteral("P");
        expected.type = GroupType::Selector;
        QVERIFY2(group == expected, qPrintable(toText(group)));
        QVERIFY(!group.proxies && !group.use && !group.interval && !group.lazy && !group.url &&
                !group.timeout && !group.maxFailedTimes && !group.filter && !group.excludeFilter &&
                !group.excludeType && !group.expectedStatus && !group.hidden && !group.icon);
    }

    // The input lists its keys in the order the writer emits them, because the final comparison is
    // on exact text. Reordering the writer's fields therefore breaks this case even when no value
    // is lost.
    void groupRoundTrip() {
        const QString json = QStringLiteral(
            R"({"name":"Auto","type":"url-test","proxies":["a","b"],"use":["provider"],"interval":300,)"
            R"("lazy":true,"url":"127.0.0.1/204","timeout":5000,"max-failed-times":5,"filter":"HK",)"
            R"("expected-filter":"x","exclude-type":"vmess","expected-status":"204/200","hidden":false,"icon":"i"})");
        const auto group = fromJson<ProxyGroup>(parseJson(json));
        QCOMPARE(group.type, GroupType::URLTest);
        // The excludeFilter field is filled from the key "expected-filter"; this check and the
        // text comparison below hold reader and writer to the same key.
        QCOMPARE(group.excludeFilter, std::optional<QString>(QStringLiteral("x")));
        QCOMPARE(serializeJsonText(toJson(group)), json);
        QVERIFY(toText(group).startsWith(QStringLiteral("ProxyGroup(name: Auto, type: GroupType.URLTest, ")));
    }

    // Optional integers follow the same cutting rule as ports: 2.7 becomes 2, not 3.
    void groupIntegersAreCut() {
        const auto group =
            fromJson<ProxyGroup>(parseJson(QStringLiteral(R"({"name":"P","type":"relay","interval":2.7})")));
        QCOMPARE(group.interval, std::optional<int>(2));
    }

    // Pins the complete list of top-level keys and their order, so adding, dropping or moving a
    // key requires a change here.
    void writesDefault() {
        const json::value written = toJson(ClashConfig{});
        const json::object& object = written.as_object();
        QStringList keys;
        for (const auto& entry : object) {
            keys << toQString(entry.key());
        }
        QCOMPARE(keys, QStringList({"mixed-port",
                                    "socks-port",
                                    "port",
                                    "redir-port",
                                    "tproxy-port",
                                    "mode",
                                    "allow-lan",
                                    "log-level",
                                    "ipv6",
                                    "find-process-mode",
                                    "keep-alive-interval",
                                    "unified-delay",
                                    "tcp-concurrent",
                                    "tun",
                                    "dns",
                                    "geox-url",
                                    "geodata-loader",
                                    "proxy-groups",
                                    "rule",
                                    "global-ua",
                                    "external-controller",
                                    "hosts"}));
        // An unset global-ua is written as null instead of being left out. The empty lists and the
        // empty map are likewise still written.
        QVERIFY(object.at("global-ua").is_null());
        QVERIFY(object.at("proxy-groups").as_array().empty());
        QVERIFY(object.at("rule").as_array().empty());
        QVERIFY(object.at("hosts").as_object().empty());
        QCOMPARE(toQString(object.at("external-controller").as_string()), QString());
        QCOMPARE(toQString(object.at("geodata-loader").as_string()), QStringLiteral("memconservative"));
        QCOMPARE(toQString(object.at("mode").as_string()), QStringLiteral("rule"));
        QCOMPARE(toQString(object.at("find-process-mode").as_string()), QStringLiteral("always"));
        QCOMPARE(toQString(object.at("tun").at("stack").as_string()), QStringLiteral("mixed"));
        QCOMPARE(toQString(object.at("dns").at("enhanced-mode").as_string()), QStringLiteral("fake-ip"));
        QVERIFY(object.at("dns").at("fallback-filter").is_object());
    }

    // Checks the shape of the defaults, such as counts, prefixes and relations between lists, so
    // most server addresses are not repeated here.
    void defaultSections() {
        const Dns dns;
        QCOMPARE(dns.defaultNameserver.size(), 1);
        QCOMPARE(dns.nameserver.size(), 2);
        for (const QString& url : dns.nameserver) {
            QVERIFY(url.startsWith(QStringLiteral("https://")) && url.endsWith(QStringLiteral("/dns-query")));
        }
        QCOMPARE(dns.fallback.size(), 2);
        for (const QString& server : dns.fallback) {
            QVERIFY(server.startsWith(QStringLiteral("tls://")));
        }
        QCOMPARE(dns.proxyServerNameserver, QList<QString>{dns.nameserver.first()});
        // The keys come back in stored order, and the checks below index into them. A failed
        // QCOMPARE leaves the function, so the size check also guards policyKeys[1] and
        // policyKeys[2] from running past the end.
        const QList<QString> policyKeys = dns.nameserverPolicy.keys();
        QCOMPARE(policyKeys.size(), 3);
        QVERIFY(policyKeys[1].startsWith(QStringLiteral("+.")));
        QCOMPARE(dns.nameserverPolicy.value(policyKeys[1]), QStringLiteral("10.0.0.1"));
        QCOMPARE(policyKeys[2], QStringLiteral("geosite:cn"));
        QCOMPARE(dns.nameserverPolicy.value(QStringLiteral("geosite:cn")), dns.nameserver.first());
        QCOMPARE(dns.fakeIpFilter.first(), QStringLiteral("*.lan"));
        QCOMPARE(dns.fakeIpFilter.size(), 2);
        QCOMPARE(dns.fallbackFilter.domain.size(), 3);
        QVERIFY(toText(dns).startsWith(QStringLiteral("Dns(enable: true, listen: 0.0.0.0:1053, ")));
        QVERIFY(toText(FallbackFilter{}).startsWith(QStringLiteral("FallbackFilter(geoip: true, ")));
        QVERIFY(toText(GeoXUrl{}).startsWith(QStringLiteral("GeoXUrl(mmdb: https://")));
        QVERIFY(toText(ClashConfig{}).startsWith(QStringLiteral("ClashConfig(mixedPort: 7890, ")));
        QVERIFY(toText(Tun{}).startsWith(QStringLiteral("Tun(enable: false, device: NELMO, ")));
    }

    // Sets values in nested sections, lists, maps and optionals, so a field lost in either
    // direction shows up as a difference from the original.
    void roundTripOfPopulatedConfig() {
        ClashConfig config;
        config.mixedPort = 7893;
        config.socksPort = 7891;
        config.mode = Mode::direct;
        config.logLevel = LogLevel::debug;
        config.findProcessMode = FindProcessMode::off;
        config.tun.enable = true;
        config.tun.stack = TunStack::system;
        config.tun.routeAddress = {QStringLiteral("10.0.0.0/8")};
        config.dns.enhancedMode = DnsMode::redirHost;
        config.dns.nameserverPolicy.insert(QStringLiteral("+.home"), QStringLiteral("192.168.1.1"));
        config.geoXUrl.asn = QStringLiteral("http://127.0.0.1/asn.mmdb");
        config.geodataLoader = GeodataLoader::standard;
        config.proxyGroups = {ProxyGroup{.name = QStringLiteral("G"), .type = GroupType::Fallback}};
        config.rule = {QStringLiteral("MATCH,DIRECT")};
        config.globalUa = QStringLiteral("agent/1.0");
        config.externalController = ExternalControllerStatus::open;
        // Inserted with b before a, so a reader or writer that sorted the names would break the
        // equality below.
        config.hosts.insert(QStringLiteral("b.lan"), QStringLiteral("10.0.0.2"));
        config.hosts.insert(QStringLiteral("a.lan"), QStringLiteral("10.0.0.1;10.0.0.3"));
        const QString first = write(config);
        const ClashConfig back = read(first);
        QVERIFY(back == config);
        // Comparing the second text with the first also covers the written form, such as key
        // order, which equality of records does not look at.
        QCOMPARE(write(back), first);
    }

    // The user's order of hosts and DNS policies is part of the value.
    void mapOrderMatters() {
        // Both records hold the same two hosts and differ in insertion order alone, so they must
        // be unequal. Once the map is assigned across, equality and hash agree again.
        ClashConfig a;
        a.hosts.insert(QStringLiteral("a.lan"), QStringLiteral("10.0.0.1"));
        a.hosts.insert(QStringLiteral("b.lan"), QStringLiteral("10.0.0.2"));
        ClashConfig b;
        b.hosts.insert(QStringLiteral("b.lan"), QStringLiteral("10.0.0.2"));
        b.hosts.insert(QStringLiteral("a.lan"), QStringLiteral("10.0.0.1"));
        QVERIFY(!(a == b));
        b.hosts = a.hosts;
        QVERIFY(a == b);
        QCOMPARE(hashOf(a), hashOf(b));
    }

    // Both route modes are expected to give the same result here; the rows differ in nothing but
    // the mode passed in.
    void realTun_data() {
        QTest::addColumn<RouteMode>("routeMode");
        QTest::newRow("bypass private") << RouteMode::bypassPrivate;
        QTest::newRow("config") << RouteMode::config;
    }
    void realTun() {
        QFETCH(RouteMode, routeMode);
        Tun tun;
        tun.enable = true;
        tun.device = QStringLiteral("utun");
        tun.stack = TunStack::gvisor;
        tun.dnsHijack = {QStringLiteral("8.8.8.8:53")};
        // autoRoute and routeAddress start with the opposite of what is expected, so returning the
        // input unchanged would fail. The other fields carry values that must come through
        // untouched.
        tun.autoRoute = false;
        tun.routeAddress = {QStringLiteral("10.0.0.0/8")};
        const Tun real = tun.getRealTun(routeMode);
        QVERIFY(real.autoRoute);
        QVERIFY(real.routeAddress.isEmpty());
        QCOMPARE(real.enable, tun.enable);
        QCOMPARE(real.device, tun.device);
        QCOMPARE(real.stack, tun.stack);
        QCOMPARE(real.dnsHijack, tun.dnsHijack);
    }

    // Copies must be independent: clearing the optional or changing the nested tun in a copy may
    // not show in the original.
    void copyWith() {
        ClashConfig original;
        original.globalUa = QStringLiteral("agent");
        ClashConfig copy = original;
        QVERIFY(copy == original);
        copy.globalUa.reset();
        QVERIFY(!copy.globalUa.has_value());
        QVERIFY(!(copy == original));
        ClashConfig nested = original;
        nested.tun.enable = true;
        QVERIFY(nested.tun.enable && nested.tun.device == original.tun.device && nested.dns == original.dns);
        QVERIFY(!original.tun.enable);
    }
};

// Supplies a main() without a GUI application. The .moc include after it is needed because a
// Q_OBJECT class defined in a .cpp file has its generated code compiled in that same file.
QTEST_GUILESS_MAIN(TestClashConfig)
#include "tst_clash_config.moc"
