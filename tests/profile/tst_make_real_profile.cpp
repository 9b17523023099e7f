/*
 * Checks how a parsed profile and the user's settings are merged into the final config tree. Most
 * cases start from stateFor, change a few fields, build with makeRealProfile, and compare either
 * the order of the keys or the compact JSON text of one section. Both matter, since a setting has
 * to replace the profile's value without moving its key. The cases share no state, so they can run
 * in any order. The last two go through makeRealProfileTask instead, one of them on to the written
 * YAML file, the other to check how an error comes back.
 */
#include "profile/make_real_profile.h"
#include "support/wait.h"
#include "support/yaml_read_back.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

namespace {

// Returned by value, so the object outlives the parsed value it came from. The text must hold a
// JSON object at its root.
json::object object(std::string_view text) {
    return parseJson(text).as_object();
}

// Comparing the text pins the key order and the type of each value as well, so 443 and "443" count
// as different.
QByteArray text(const json::value& value) {
    return serializeJson(value);
}

// The folder and the id return in the expected provider paths, and defaultUA in the "absent" row
// of userAgent. realPatchConfig is left untouched, so whatever a case doesn't set is built from
// the settings' own defaults.
MakeRealProfileState stateFor(std::string_view profile) {
    MakeRealProfileState state;
    state.profilesPath = QStringLiteral("/home/u/profiles");
    state.profileId = 42;
    state.rawConfig = object(profile);
    state.defaultUA = QStringLiteral("NELMO/v1.0.0 clash-verge Platform/linux");
    return state;
}

// Ids count from 1, because the size is read before the rule is appended: two lines get the ids 1
// and 2.
QList<Rule> rules(const QStringList& lines) {
    QList<Rule> out;
    for (const QString& line : lines) {
        out.append(Rule{.id = out.size() + 1, .value = line});
    }
    return out;
}

// Gives the keys in iteration order without sorting them, so a key that moved makes a comparison
// fail.
QStringList keysOf(const json::object& map) {
    QStringList keys;
    for (const auto& entry : map) {
        keys.append(toQString(entry.key()));
    }
    return keys;
}

// Expects an array of strings and converts nothing, so a number in the list is not quietly turned
// into text.
QStringList textsOf(const json::value& list) {
    QStringList out;
    for (const json::value& item : list.as_array()) {
        out.append(toQString(item.as_string()));
    }
    return out;
}

// NELMO_TEST_DATA_DIR has to be a string literal, as it is joined to the folder name at compile
// time.
QByteArray readData(const QString& name) {
    QFile file(QStringLiteral(NELMO_TEST_DATA_DIR "/effective_config/") + name);
    // QVERIFY can't be used in a function that returns a value, so a missing file ends the whole
    // run through qFatal.
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing test data %s", qPrintable(name));
    }
    return file.readAll();
}

// The user's settings of the golden case, every deployment default spelt out so that the expected file
// depends on the builder alone.
ClashConfig goldenPatch() {
    ClashConfig patch;
    patch.mixedPort = 7899;
    patch.port = 7800;
    patch.mode = Mode::global;
    patch.allowLan = true;
    patch.logLevel = LogLevel::debug;
    patch.externalController = ExternalControllerStatus::open;
    patch.tun.enable = true;
    patch.tun.autoRoute = true;
    patch.geoXUrl = GeoXUrl{.mmdb = u"https://geo.example/country.mmdb"_qs,
                            .asn = u"https://geo.example/asn.mmdb"_qs,
                            .geoip = u"https://geo.example/geoip.dat"_qs,
                            .geosite = u"https://geo.example/geosite.dat"_qs};
    // The first host holds two addresses joined by a comma, and the first policy below holds two
    // joined by a semicolon, so the golden case covers both separators.
    patch.hosts = {{u"router.lan"_qs, u"10.0.0.1, 10.0.0.2"_qs}, {u"nas.lan"_qs, u"10.0.0.9"_qs}};
    Dns& dns = patch.dns;
    dns.defaultNameserver = {u"192.0.2.53"_qs};
    dns.fakeIpFilter = {u"*.lan"_qs, u"time.example"_qs};
    dns.nameserverPolicy = {{u"+.corp.example"_qs, u"10.0.0.53;10.0.0.54"_qs},
                            {u"geosite:cn"_qs, u"https://doh.example/dns-query"_qs}};
    dns.nameserver = {u"https://doh.example/dns-query"_qs};
    dns.fallback = {u"tls://192.0.2.1"_qs};
    dns.proxyServerNameserver = {u"https://doh.example/dns-query"_qs};
    dns.fallbackFilter.domain = {u"+.search.example"_qs};
    return patch;
}

} // namespace

// A slot ending in _data fills the rows for the slot named without that ending. QFETCH finds a
// column by its name and needs exactly the type given to addColumn, so the two slots have to be
// changed together.
class TestMakeRealProfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The profile's own keys come first in their old order, then the added ones. "rules" is the
    // exception: it stands before "x" in the input and still ends up last.
    void addedKeysFollowTheProfilesWithRulesLast() {
        const json::object result =
            makeRealProfile(stateFor("{\"proxies\":[],\"rules\":[\"MATCH,DIRECT\"],\"x\":1}"));
        QCOMPARE(keysOf(result), (QStringList{"proxies",
                                              "x",
                                              "external-controller",
                                              "external-ui",
                                              "interface-name",
                                              "external-ui-url",
                                              "tcp-concurrent",
                                              "unified-delay",
                                              "ipv6",
                                              "log-level",
                                              "port",
                                              "socks-port",
                                              "keep-alive-interval",
                                              "mixed-port",
                                              "redir-port",
                                              "tproxy-port",
                                              "find-process-mode",
                                              "allow-lan",
                                              "mode",
                                              "tun",
                                              "geodata-loader",
                                              "profile",
                                              "geox-url",
                                              "global-ua",
                                              "hosts",
                                              "dns",
                                              "rules"}));
        // Moving the key must not lose its content.
        QCOMPARE(textsOf(result.at("rules")), QStringList{"MATCH,DIRECT"});
    }

    // The key is there even when neither the profile nor the user gives a rule, so readers of the
    // result can rely on finding a list.
    void profileWithoutRulesGetsAnEmptyList() {
        const json::object result = makeRealProfile(stateFor("{}"));
        QCOMPARE(keysOf(result).last(), u"rules");
        QCOMPARE(text(result.at("rules")), "[]");
    }

    // A key the profile already has keeps its position and takes the value from the settings. This
    // holds for settings left at their defaults too: port goes from 7892 to 0 and mode from global
    // to rule, though the case sets neither.
    void settingsOverwriteTheProfileInPlace() {
        MakeRealProfileState state =
            stateFor("{\"socks-port\":7891,\"port\":7892,\"mode\":\"global\",\"allow-lan\":true}");
        state.realPatchConfig.mixedPort = 8000;
        state.realPatchConfig.externalController = ExternalControllerStatus::open;
        state.realPatchConfig.logLevel = LogLevel::warning;
        const json::object result = makeRealProfile(state);
        // Only the first four keys are compared, as these came from the profile; the added ones
        // follow them.
        QCOMPARE(keysOf(result).mid(0, 4), (QStringList{"socks-port", "port", "mode", "allow-lan"}));
        QCOMPARE(result.at("port"), json::value(0));
        QCOMPARE(result.at("socks-port"), json::value(0));
        QCOMPARE(result.at("mode"), json::value("rule"));
        QCOMPARE(result.at("allow-lan"), json::value(false));
        QCOMPARE(result.at("mixed-port"), json::value(8000));
        // The setting is an enumerator, but the config gets the address text that stands for it.
        QCOMPARE(result.at("external-controller"), json::value("127.0.0.1:9090"));
        QCOMPARE(result.at("log-level"), json::value("warning"));
        QCOMPARE(result.at("find-process-mode"), json::value("always"));
        QCOMPARE(result.at("geodata-loader"), json::value("memconservative"));
    }

    // The section is merged, not replaced. The unknown key mtu stays in front, enable changes from
    // false to true where it stands, and the keys the profile lacked are appended after them.
    void tunSectionKeepsTheProfilesOtherKeys() {
        MakeRealProfileState state = stateFor("{\"tun\":{\"mtu\":9000,\"enable\":false}}");
        state.realPatchConfig.tun.enable = true;
        state.realPatchConfig.tun.stack = TunStack::gvisor;
        const json::object result = makeRealProfile(state);
        QCOMPARE(text(result.at("tun")),
                 "{\"mtu\":9000,\"enable\":true,\"device\":\"NELMO\",\"dns-hijack\":[\"any:53\"],"
                 "\"stack\":\"gvisor\",\"route-address\":[],\"auto-route\":false}");
    }

    // Numbers in a ports list become texts, 443 to "443" and 1.5 to "1.5", while "8443" stays as
    // it is. A ports value that is not a list and a protocol set to null pass through unchanged
    // instead of failing.
    void snifferPortsBecomeTexts() {
        const json::object result =
            makeRealProfile(stateFor("{\"sniffer\":{\"enable\":true,\"sniff\":{\"TLS\":{\"ports\":[443,"
                                     "\"8443\",1.5]},\"HTTP\":{\"ports\":\"80\"},\"QUIC\":null}}}"));
        QCOMPARE(text(result.at("sniffer")),
                 "{\"enable\":true,\"sniff\":{\"TLS\":{\"ports\":[\"443\",\"8443\",\"1.5\"]},\"HTTP\":{"
                 "\"ports\":\"80\"},\"QUIC\":null}}");
    }

    // store-selected is forced to false even where the profile asks for true; its neighbour "a"
    // and the order are kept.
    void profileSelectionIsNeverStored() {
        const json::object result =
            makeRealProfile(stateFor("{\"profile\":{\"store-selected\":true,\"a\":1}}"));
        QCOMPARE(text(result.at("profile")), "{\"store-selected\":false,\"a\":1}");
    }

    // An absent setting falls back to defaultUA, but an empty one counts as set and gives an empty
    // text. Testing for emptiness instead of absence would break the second row.
    void userAgent_data() {
        QTest::addColumn<std::optional<QString>>("globalUa");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << std::optional<QString>() << u"NELMO/v1.0.0 clash-verge Platform/linux"_qs;
        QTest::newRow("empty") << std::optional<QString>(u""_qs) << QString();
        QTest::newRow("set") << std::optional<QString>(u"ua"_qs) << u"ua"_qs;
    }
    void userAgent() {
        QFETCH(std::optional<QString>, globalUa);
        QFETCH(QString, expected);
        // The profile brings its own global-ua, so every row also shows that this value is never
        // used, not even when the setting is absent.
        MakeRealProfileState state = stateFor("{\"global-ua\":\"profile\"}");
        state.realPatchConfig.globalUa = globalUa;
        QCOMPARE(toQString(makeRealProfile(state).at("global-ua").as_string()), expected);
    }

    // A provider's path is replaced only if its type is exactly "http" and it has a url. So "b"
    // keeps its path because of the upper-case type, "c" because it has no url and "d" because it
    // is a file. "r" has no path at all and gets one.
    void providerPaths() {
        const json::object result = makeRealProfile(
            stateFor("{\"proxy-providers\": {\"a\": {\"type\": \"http\", \"url\": \"https://x/sub?token=1\", "
                     "\"path\": \"./a.yaml\"},"
                     "\"b\": {\"type\": \"HTTP\", \"url\": \"https://x/b\", \"path\": \"./b.yaml\"},"
                     "\"c\": {\"type\": \"http\", \"path\": \"./c.yaml\"}, \"d\": {\"type\": \"file\", "
                     "\"path\": \"./d.yaml\"}},"
                     "\"rule-providers\": {\"r\": {\"type\": \"http\", \"url\": \"https://x/r\", "
                     "\"behavior\": \"domain\"}}}"));
        // The file name is the lower-case hex MD5 of the whole url, query included, so two urls
        // that differ only in the token get different files.
        const auto md5 = [](const char* url) {
            return QString::fromLatin1(QCryptographicHash::hash(url, QCryptographicHash::Md5).toHex());
        };
        const json::object& proxies = result.at("proxy-providers").as_object();
        // The path is made of profilesPath, "providers", the profile id, "proxies" or "rules", and
        // the hash. The id keeps two profiles with the same url apart.
        QCOMPARE(toQString(proxies.at("a").at("path").as_string()),
                 "/home/u/profiles/providers/42/proxies/" + md5("https://x/sub?token=1"));
        QCOMPARE(proxies.at("b").at("path"), json::value("./b.yaml"));
        QCOMPARE(proxies.at("c").at("path"), json::value("./c.yaml"));
        QCOMPARE(proxies.at("d").at("path"), json::value("./d.yaml"));
        QCOMPARE(toQString(result.at("rule-providers").at("r").at("path").as_string()),
                 "/home/u/profiles/providers/42/rules/" + md5("https://x/r"));
    }

    // A value with a comma or semicolon becomes a list with its parts trimmed; a value without one
    // stays a plain text.
    void hosts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one") << u"10.0.0.1"_qs << QByteArray("\"10.0.0.1\"");
        QTest::newRow("comma and blank")
            << u"10.0.0.1, 10.0.0.2"_qs << QByteArray("[\"10.0.0.1\",\"10.0.0.2\"]");
        QTest::newRow("semicolon") << u"10.0.0.1;10.0.0.2"_qs << QByteArray("[\"10.0.0.1\",\"10.0.0.2\"]");
        // With no separator nothing is split, so nothing is trimmed and the blanks stay.
        QTest::newRow("one with blanks") << u" 10.0.0.1 "_qs << QByteArray("\" 10.0.0.1 \"");
    }
    void hosts() {
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        // "h" is in both the profile and the settings and takes the user's value; "kept" is only
        // in the profile and has to survive the merge.
        MakeRealProfileState state = stateFor("{\"hosts\":{\"kept\":\"1.1.1.1\",\"h\":\"old\"}}");
        state.realPatchConfig.hosts.insert(u"h"_qs, value);
        const json::object result = makeRealProfile(state);
        const json::object& hosts = result.at("hosts").as_object();
        QCOMPARE(hosts.at("kept"), json::value("1.1.1.1"));
        QCOMPARE(text(hosts.at("h")), expected);
    }

    void dns_data() {
        QTest::addColumn<QByteArray>("profileDns");
        QTest::addColumn<bool>("overrideDns");
        QTest::addColumn<bool>("appendSystemDns");
        QTest::addColumn<bool>("userDns");
        QTest::addColumn<int>("systemEntries");
        QTest::newRow("profile on, override off")
            << QByteArray("{\"enable\":true,\"nameserver\":[\"a\"]}") << false << false << false << 0;
        // The text "true" is not the boolean true, so the profile's DNS counts as off. The user's
        // section is used, and one system server is added although appendSystemDns is false.
        QTest::newRow("profile on as text")
            << QByteArray("{\"enable\":\"true\",\"nameserver\":[\"a\"]}") << false << false << true << 1;
        QTest::newRow("no profile dns") << QByteArray("null") << false << false << true << 1;
        QTest::newRow("override on") << QByteArray("{\"enable\":true}") << true << false << true << 0;
        QTest::newRow("override on, append") << QByteArray("{\"enable\":true}") << true << true << true << 1;
        // Two reasons to append meet here, the profile's DNS being off and appendSystemDns being
        // on. The entry must still appear once, not twice.
        QTest::newRow("both appending paths")
            << QByteArray("{\"enable\":false}") << true << true << true << 1;
        QTest::newRow("kept, append")
            << QByteArray("{\"enable\":true,\"nameserver\":[\"a\"]}") << false << true << false << 1;
        // The kept section has no nameserver list, so one has to be created to hold the system
        // entry.
        QTest::newRow("kept, append, no list")
            << QByteArray("{\"enable\":true}") << false << true << false << 1;
    }
    void dns() {
        QFETCH(QByteArray, profileDns);
        QFETCH(bool, overrideDns);
        QFETCH(bool, appendSystemDns);
        QFETCH(bool, userDns);
        QFETCH(int, systemEntries);
        // The view points into a temporary string that lives until the end of this statement. That
        // is long enough, because stateFor parses the text before it returns.
        MakeRealProfileState state = stateFor(std::string_view("{\"dns\":" + profileDns.toStdString() + "}"));
        state.overrideDns = overrideDns;
        state.appendSystemDns = appendSystemDns;
        state.realPatchConfig.dns.nameserverPolicy = {{u"+.corp"_qs, u"10.0.0.1, 10.0.0.2"_qs},
                                                      {u"x"_qs, u"1.1.1.1"_qs}};
        const json::object result = makeRealProfile(state);
        const json::object& dns = result.at("dns").as_object();
        const QStringList nameserver = textsOf(dns.at("nameserver"));
        QCOMPARE(nameserver.count(u"system://"_qs), systemEntries);
        // None of the profile sections in the rows has a "listen" key, so its presence shows that
        // the user's section was taken.
        QCOMPARE(dns.contains("listen"), userDns);
        if (userDns) {
            QCOMPARE(keysOf(dns),
                     (QStringList{"enable", "listen", "prefer-h3", "use-hosts", "use-system-hosts",
                                  "respect-rules", "ipv6", "default-nameserver", "enhanced-mode",
                                  "fake-ip-range", "fake-ip-filter", "nameserver-policy", "nameserver",
                                  "fallback", "proxy-server-nameserver", "fallback-filter"}));
            QCOMPARE(dns.at("enhanced-mode"), json::value("fake-ip"));
            QCOMPARE(text(dns.at("nameserver-policy")),
                     "{\"+.corp\":[\"10.0.0.1\",\"10.0.0.2\"],\"x\":\"1.1.1.1\"}");
            // Cutting systemEntries items off the end must leave exactly the user's servers, which
            // shows that the system entry goes last. With 0 entries the whole list is compared.
            QCOMPARE(nameserver.mid(0, nameserver.size() - systemEntries),
                     state.realPatchConfig.dns.nameserver);
        }
    }

    // Added rules go in front of the profile's. One whose target is MATCH is pointed at the target
    // of the profile's own MATCH line.
    void addedRules_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("profile");
        QTest::addColumn<QStringList>("expected");
        // The second MATCH line has nothing after its comma. The rows expect Auto as the target,
        // so a line without a target is not the one that decides.
        const QStringList ending{"DOMAIN,a,Proxies", "MATCH,Auto", "MATCH,"};
        // The target is matched without regard to case: "match" becomes Auto. A rule that already
        // names DIRECT is left alone.
        QTest::newRow("MATCH target resolved")
            << QStringList{"IP-CIDR,10.0.0.0/8,match", "IP-CIDR,172.16.0.0/12,DIRECT"} << ending
            << QStringList{"IP-CIDR,10.0.0.0/8,Auto", "IP-CIDR,172.16.0.0/12,DIRECT"} + ending;
        // Only the target field is swapped; the flag behind it keeps its place.
        QTest::newRow("flags kept on retargeting")
            << QStringList{"IP-CIDR,10.0.0.0/8,MATCH,no-resolve"} << ending
            << QStringList{"IP-CIDR,10.0.0.0/8,Auto,no-resolve"} + ending;
        QTest::newRow("no MATCH line nor selector group in profile: GLOBAL")
            << QStringList{"IP-CIDR,10.0.0.0/8,MATCH"} << QStringList{"DOMAIN,a,Proxies"}
            << QStringList{"IP-CIDR,10.0.0.0/8,GLOBAL", "DOMAIN,a,Proxies"};
        // Here MATCH is the type of the rule and DIRECT its target, so nothing is replaced.
        QTest::newRow("MATCH type is not retargeted")
            << QStringList{"MATCH,DIRECT"} << ending << QStringList{"MATCH,DIRECT"} + ending;
        QTest::newRow("no added rules") << QStringList{} << ending << ending;
        QTest::newRow("only added rules")
            << QStringList{"DOMAIN,b,DIRECT"} << QStringList{} << QStringList{"DOMAIN,b,DIRECT"};
    }
    void addedRules() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, profile);
        QFETCH(QStringList, expected);
        MakeRealProfileState state = stateFor("{}");
        json::array lines;
        for (const QString& line : profile) {
            lines.emplace_back(toJsonString(line));
        }
        // An empty profile column still gives an empty array here, not a missing key; the missing
        // key is covered by profileWithoutRulesGetsAnEmptyList.
        state.rawConfig["rules"] = std::move(lines);
        state.addedRules = rules(added);
        const json::object result = makeRealProfile(state);
        QCOMPARE(textsOf(result.at("rules")), expected);
        QCOMPARE(keysOf(result).last(), u"rules");
    }

    // Without a final MATCH line, a MATCH target goes where the home screen's mode routes: the first
    // selector group other than GLOBAL.
    void matchTargetWithoutFinalMatchGoesToMainSelector() {
        // GLOBAL is a selector but is passed over by name, and Auto is a url-test group, so
        // Proxies is chosen. The profile's own rule keeps its target Auto.
        MakeRealProfileState state = stateFor(R"({"proxy-groups":[{"name":"GLOBAL","type":"select"},
            {"name":"Auto","type":"url-test"},{"name":"Proxies","type":"select"}],"rules":["DOMAIN,a,Auto"]})");
        state.addedRules = rules({"DOMAIN,b,MATCH"});
        QCOMPARE(textsOf(makeRealProfile(state).at("rules")),
                 (QStringList{"DOMAIN,b,Proxies", "DOMAIN,a,Auto"}));
    }

    // One row for each place where the builder needs a certain shape: an object to merge into, or
    // an array of strings for the rules. A wrong shape must fail, not be replaced or dropped.
    void wrongShapesFail_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::newRow("tun") << QByteArray("{\"tun\":\"on\"}");
        QTest::newRow("profile") << QByteArray("{\"profile\":1}");
        QTest::newRow("hosts") << QByteArray("{\"hosts\":[]}");
        QTest::newRow("dns") << QByteArray("{\"dns\":\"x\"}");
        QTest::newRow("provider") << QByteArray("{\"proxy-providers\":{\"p\":1}}");
        QTest::newRow("providers") << QByteArray("{\"rule-providers\":[]}");
        QTest::newRow("rules") << QByteArray("{\"rules\":\"MATCH,DIRECT\"}");
        QTest::newRow("rule line") << QByteArray("{\"rules\":[1]}");
    }
    void wrongShapesFail() {
        QFETCH(QByteArray, profile);
        // Every row is a valid JSON object at its root, so parsing succeeds and the error comes
        // from the builder.
        QVERIFY_THROWS_EXCEPTION(JsonError, makeRealProfile(stateFor(profile.toStdString())));
    }

    // A fixture profile with overrides and added rules gives exactly the expected config.yaml, which a
    // YAML reader reads back as the built tree.
    void goldenConfigYaml() {
        MakeRealProfileState state;
        state.profilesPath = u"/home/user/.local/share/nelmo/profiles"_qs;
        state.profileId = 7;
        state.rawConfig = parseJson(readData(u"profile.json"_qs)).as_object();
        state.realPatchConfig = goldenPatch();
        state.overrideDns = true;
        state.appendSystemDns = true;
        // The second rule makes the golden file cover retargeting with a flag behind the target;
        // the first passes unchanged.
        state.addedRules =
            rules({"DOMAIN-SUFFIX,corp.example,DIRECT", "IP-CIDR,10.0.0.0/8,MATCH,no-resolve"});
        state.defaultUA = u"NELMO/v1.0.0 clash-verge Platform/linux"_qs;
        const json::object built = test::await(makeRealProfileTask(state));
        // The folder and the written file are removed when this goes out of scope, also when a
        // check below returns early.
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"config.yaml"_qs);
        test::await(writeYamlFileTask(built, path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray yaml = written.readAll();
        // The byte comparison pins layout and quoting. The read-back after it shows that the text
        // also means the built tree, which a wrong expected file could otherwise hide.
        QCOMPARE(yaml, readData(u"config.yaml"_qs));
        QCOMPARE(test::readBackYaml(yaml.toStdString()), json::value(built));
    }

    // The exception has to reach whoever awaits the task with its type intact, so callers can
    // catch JsonError as they would from the direct call.
    void taskFailsWithTheWorkersError() {
        QVERIFY_THROWS_EXCEPTION(JsonError, test::await(makeRealProfileTask(stateFor("{\"tun\":1}"))));
    }
};

// No window is needed, so a QCoreApplication is enough. The .moc include has to stay, because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestMakeRealProfile)
#include "tst_make_real_profile.moc"
