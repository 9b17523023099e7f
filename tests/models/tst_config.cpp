/*
 * Checks reading, writing, comparing and printing of Config, the record that bundles the
 * application's settings sections and a ClashConfig. Inputs are mostly small JSON texts read
 * through one helper, while a second helper builds a richly filled record for the round-trip and
 * text-form cases. The cases draw the line between damage that is repaired in place, as in the
 * theme, the dashboard cards and single hotkey entries, and damage that makes the whole read
 * throw. A captured log confirms that a skipped hotkey entry leaves a warning.
 */
#include "models/config.h"
#include "support/log_capture.h"

#include <QTest>

using namespace nelmo;

namespace {

// Uses the strict entry point and lets its exceptions through. Config::realFromJson, which also
// accepts null, is called directly where that matters.
Config readConfig(const QString& text) {
    return Config::fromJson(parseJson(text));
}

// Builds a record with values set across its sections, so a field that is not written or not read
// back makes roundTrip fail. A new setting should get a value here that differs from its default.
Config populated() {
    Config config;
    // This id lies above 2^53, about 9.007e15, where a double no longer holds each integer. As an
    // odd number in this range it would change if any step passed it through a double.
    config.currentProfileId = 130000000000000123;
    config.overrideDns = true;
    // The first binding is complete; the second has an action alone, so an unset key and an empty
    // modifier set are carried through the round trip as well.
    config.hotKeyActions = {HotKeyAction{.action = HotAction::tun,
                                         .key = 0x04,
                                         .modifiers = {KeyboardModifier::shift, KeyboardModifier::alt}},
                            HotKeyAction{.action = HotAction::view}};
    config.appSettingProps.locale = QStringLiteral("zh_CN");
    config.appSettingProps.dashboardWidgets = {DashboardWidget::memoryInfo, DashboardWidget::networkSpeed};
    config.appSettingProps.autoRun = true;
    config.appSettingProps.testUrl = QStringLiteral("http://127.0.0.1:1/204");
    config.appSettingProps.restoreStrategy = RestoreStrategy::override;
    // textFormHidesThePassword searches for this password by its literal text, so the two must be
    // changed together.
    config.davProps = DAVProps{.uri = QStringLiteral("https://dav.example"),
                               .user = QStringLiteral("me"),
                               .password = QStringLiteral("s3cret-pass")};
    config.networkProps.bypassDomain = {QStringLiteral("*.lan")};
    config.networkProps.routeMode = RouteMode::bypassPrivate;
    config.vpnProps.accessControlProps.mode = AccessControlMode::acceptSelected;
    config.vpnProps.accessControlProps.acceptList = {QStringLiteral("org.example.app")};
    // A default Config has a primary colour, so clearing it proves that a written null is read
    // back as "no colour" and not as the default one.
    config.themeProps.primaryColor.reset();
    config.themeProps.themeMode = ThemeMode::dark;
    config.themeProps.schemeVariant = SchemeVariant::fruitSalad;
    config.themeProps.textScale = {true, 1.25};
    config.proxiesStyleProps.cardType = ProxyCardType::min;
    // Mixes a set and an unset optional position, so both forms are written and read.
    config.windowProps = {800.5, 600.0, 10.0, std::nullopt};
    config.networkProps.appendSystemDns = true;
    config.vpnProps.ipv6 = true;
    config.vpnProps.accessControlProps.sort = AccessSortType::time;
    config.proxiesStyleProps.sortType = ProxiesSortType::delay;
    // A reference, so the assignments below change the config being returned and not a copy of its
    // section.
    ClashConfig& clash = config.patchClashConfig;
    clash.mixedPort = 7899;
    clash.tproxyPort = 7895;
    clash.allowLan = true;
    clash.keepAliveInterval = 15;
    clash.tun.stack = TunStack::gvisor;
    clash.dns.fallbackFilter.geosite = {QStringLiteral("gfw"), QStringLiteral("google")};
    clash.geoXUrl.geosite = QStringLiteral("http://127.0.0.1:1/geosite.dat");
    // The status is a JSON number here, while a group may also carry text such as "204/200". The
    // field holds a JSON value, and its kind must survive the round trip.
    clash.proxyGroups = {ProxyGroup{.name = QStringLiteral("G"),
                                    .type = GroupType::LoadBalance,
                                    .proxies = QList<QString>{QStringLiteral("a")},
                                    .expectedStatus = json::value(204)}};
    clash.rule = {QStringLiteral("DOMAIN,a.lan,DIRECT")};
    clash.globalUa = QStringLiteral("agent/2");
    clash.hosts.insert(QStringLiteral("nas.lan"), QStringLiteral("192.168.1.2"));
    return config;
}

} // namespace

class TestConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Null, an empty object and a default-constructed Config must agree, so a first start without
    // stored settings behaves like one with an empty record.
    void nothingStoredIsTheDefault() {
        const Config fromNothing = Config::realFromJson(json::value(nullptr));
        QVERIFY(fromNothing == readConfig(QStringLiteral("{}")));
        QVERIFY(fromNothing == Config{});
        QVERIFY(!fromNothing.currentProfileId);
        QVERIFY(!fromNothing.davProps);
        // The config's default theme comes from defaultThemeProps(), which sets a primary colour;
        // a bare ThemeProps{} has none.
        QVERIFY(fromNothing.themeProps == defaultThemeProps());
        QCOMPARE(fromNothing.themeProps.primaryColor, std::optional<quint32>(0xFFFF7E5F));
        QVERIFY(fromNothing.patchClashConfig == ClashConfig{});
    }

    void defaults() {
        const AppSettingProps app;
        QCOMPARE(app.dashboardWidgets,
                 QList<DashboardWidget>({DashboardWidget::networkSpeed, DashboardWidget::systemProxyButton,
                                         DashboardWidget::tunButton, DashboardWidget::vpnButton,
                                         DashboardWidget::outboundMode, DashboardWidget::networkDetection,
                                         DashboardWidget::trafficUsage, DashboardWidget::intranetIp}));
        QVERIFY(app.testUrl.startsWith(QStringLiteral("http")));
        const QList<QString> bypass = NetworkProps{}.bypassDomain;
        QCOMPARE(bypass.size(), 17);
        // The count of 17 is the 5 leading entries, checked separately below, plus these 12. The
        // 172.* patterns together span 172.16 to 172.31, with 172.2* standing in for ten entries
        // from 172.20 to 172.29.
        QCOMPARE(bypass.mid(5),
                 QList<QString>({"localhost", "*.local", "127.*", "10.*", "172.16.*", "172.17.*", "172.18.*",
                                 "172.19.*", "172.2*", "172.30.*", "172.31.*", "192.168.*"}));
        int patterns = 0;
        // The first five entries are checked by form: four begin with a wildcard and one does not.
        for (const QString& domain : bypass.first(5)) {
            patterns += domain.startsWith(u'*') ? 1 : 0;
        }
        QCOMPARE(patterns, 4);
        QCOMPARE(defaultThemeProps().primaryColors.size(), 8);
        QCOMPARE(defaultThemeProps().primaryColors.first(), 0xFFFF7E5Fu);
    }

    // Two different results must not be confused: a missing, null or damaged theme gives
    // defaultThemeProps(), while a readable theme that lacks a primary colour has none.
    void theme_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<ThemeProps>("expected");
        ThemeProps noPrimary;
        ThemeProps dark;
        dark.themeMode = ThemeMode::dark;
        // The same colour as 4278190335 in the JSON rows: 0xFF000000 is 4278190080, and adding
        // 0xFF, or 255, gives that number.
        dark.primaryColor = 0xFF0000FF;
        QTest::newRow("missing theme") << QStringLiteral("{}") << defaultThemeProps();
        QTest::newRow("null theme") << QStringLiteral(R"({"themeProps":null})") << defaultThemeProps();
        QTest::newRow("theme without primary colour") << QStringLiteral(R"({"themeProps":{}})") << noPrimary;
        // The colour is valid, yet it is discarded with the unknown mode, because the theme is
        // repaired as a unit.
        QTest::newRow("unknown theme mode")
            << QStringLiteral(R"({"themeProps":{"themeMode":"blue","primaryColor":4278190335}})")
            << defaultThemeProps();
        QTest::newRow("unknown variant")
            << QStringLiteral(R"({"themeProps":{"schemeVariant":"pastel"}})") << defaultThemeProps();
        QTest::newRow("wrong type inside")
            << QStringLiteral(R"({"themeProps":{"pureBlack":1,"themeMode":"dark"}})") << defaultThemeProps();
        // Damage one level down, in the text scale, also resets the complete theme.
        QTest::newRow("damaged text scale")
            << QStringLiteral(R"({"themeProps":{"textScale":{"scale":"big"}}})") << defaultThemeProps();
        QTest::newRow("read") << QStringLiteral(
                                     R"({"themeProps":{"themeMode":"dark","primaryColor":4278190335}})")
                              << dark;
    }
    void theme() {
        QFETCH(QString, json);
        QFETCH(ThemeProps, expected);
        const ThemeProps theme = readConfig(json).themeProps;
        QVERIFY2(theme == expected, qPrintable(toText(theme)));
    }

    // A single unknown or null card replaces the entire list with the default one, losing the
    // valid networkSpeed selection. An empty list is a legitimate choice and stays empty.
    void dashboardWidgets_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QList<DashboardWidget>>("expected");
        QTest::newRow("unknown card") << QStringLiteral(R"({"dashboardWidgets":["networkSpeed","clock"]})")
                                      << defaultDashboardWidgets();
        QTest::newRow("null card") << QStringLiteral(R"({"dashboardWidgets":["networkSpeed",null]})")
                                   << defaultDashboardWidgets();
        QTest::newRow("one card") << QStringLiteral(R"({"dashboardWidgets":["memoryInfo"]})")
                                  << QList<DashboardWidget>{DashboardWidget::memoryInfo};
        QTest::newRow("no cards") << QStringLiteral(R"({"dashboardWidgets":[]})") << QList<DashboardWidget>{};
    }
    void dashboardWidgets() {
        QFETCH(QString, json);
        QFETCH(QList<DashboardWidget>, expected);
        // The row's object is substituted for %1, which places it as the app settings section of a
        // complete config.
        const Config config = readConfig(QStringLiteral(R"({"appSettingProps":%1})").arg(json));
        QCOMPARE(config.appSettingProps.dashboardWidgets, expected);
    }

    // The repair stops at the card list: autoRun beside it keeps its value. This differs from the
    // theme, where one bad field resets its neighbours.
    void unknownCardKeepsOtherSettings() {
        const Config config = readConfig(
            QStringLiteral(R"({"appSettingProps":{"dashboardWidgets":["clock"],"autoRun":true}})"));
        QVERIFY(config.appSettingProps.autoRun);
        QCOMPARE(AppSettingProps::safeFromJson(json::value(nullptr)), AppSettingProps{});
        QCOMPARE(dashboardWidgetsSafeFormJson(json::value(nullptr)), defaultDashboardWidgets());
    }

    // Damage that has no local repair. The theme appears here because it is not an object at all;
    // an object with bad contents would be replaced by the default theme.
    void wholeReadFails_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("boolean as text") << QStringLiteral(R"({"appSettingProps":{"autoRun":"yes"}})");
        QTest::newRow("cards not a list")
            << QStringLiteral(R"({"appSettingProps":{"dashboardWidgets":"networkSpeed"}})");
        QTest::newRow("theme not an object") << QStringLiteral(R"({"themeProps":"dark"})");
        // The uri is required when davProps is present, whereas a missing file name gets a
        // default, as davFileNameDefault shows.
        QTest::newRow("dav without uri") << QStringLiteral(R"({"davProps":{"user":"u","password":"p"}})");
        QTest::newRow("unknown route mode") << QStringLiteral(R"({"networkProps":{"routeMode":"all"}})");
        QTest::newRow("access control damaged")
            << QStringLiteral(R"({"vpnProps":{"accessControlProps":{"sort":"size"}}})");
        QTest::newRow("window size as text") << QStringLiteral(R"({"windowProps":{"width":"800"}})");
        QTest::newRow("unknown card type") << QStringLiteral(R"({"proxiesStyleProps":{"cardType":"huge"}})");
        QTest::newRow("hotkeys not a list") << QStringLiteral(R"({"hotKeyActions":{"action":"tun"}})");
        QTest::newRow("profile id as text") << QStringLiteral(R"({"currentProfileId":"12"})");
        QTest::newRow("override dns as number") << QStringLiteral(R"({"overrideDns":1})");
        QTest::newRow("clash mode unknown") << QStringLiteral(R"({"patchClashConfig":{"mode":"auto"}})");
        QTest::newRow("section not an object") << QStringLiteral(R"({"networkProps":[]})");
        QTest::newRow("not an object") << QStringLiteral("[]");
    }
    void wholeReadFails() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(std::exception, readConfig(json));
        // Accepting null is the leniency of realFromJson tested here; for damaged input it must
        // throw just as fromJson does.
        QVERIFY_THROWS_EXCEPTION(std::exception, Config::realFromJson(parseJson(json)));
    }

    // What a newer version may write costs only its own entry; the bindings around it stay.
    void unreadableHotkeyEntryIsSkipped_data() {
        // Each row is one entry that cannot be read, for a different reason. It is inserted
        // between two good bindings by the test below.
        QTest::addColumn<QString>("entry");
        QTest::newRow("without action") << QStringLiteral(R"({"key":4})");
        QTest::newRow("unknown action") << QStringLiteral(R"({"action":"screenshot","key":4})");
        QTest::newRow("unknown modifier") << QStringLiteral(R"({"action":"tun","modifiers":["hyper"]})");
        QTest::newRow("key as text") << QStringLiteral(R"({"action":"tun","key":"KeyA"})");
        QTest::newRow("key as object") << QStringLiteral(R"({"action":"tun","key":{"code":4}})");
        QTest::newRow("not an object") << QStringLiteral(R"("ctrl+alt+t")");
    }
    void unreadableHotkeyEntryIsSkipped() {
        QFETCH(QString, entry);
        // Must be created before the read, since the warning is issued while the config is being
        // parsed.
        test::LogCapture log;
        // With the bad entry in the middle, the check covers a binding before it and one after it,
        // and overrideDns shows that the fields following the list are still read.
        const Config config = readConfig(
            QStringLiteral(R"({"hotKeyActions":[{"action":"view","key":9,"modifiers":["alt"]},%1,)"
                           R"({"action":"mode","key":10,"modifiers":["shift"]}],"overrideDns":true})")
                .arg(entry));
        QCOMPARE(config.hotKeyActions,
                 QList<HotKeyAction>(
                     {{.action = HotAction::view, .key = 9, .modifiers = {KeyboardModifier::alt}},
                      {.action = HotAction::mode, .key = 10, .modifiers = {KeyboardModifier::shift}}}));
        QVERIFY(config.overrideDns);
        // One bad entry must give exactly one warning, so neither the good bindings nor a second
        // report may add another.
        QCOMPARE(log.lines(LogLevel::warning).size(), 1);
        QVERIFY(log.lines(LogLevel::warning).first().contains(QStringLiteral("hotkey entry skipped")));
    }

    // Integers given as reals are cut, so 12.9 becomes 12, and whole numbers are accepted for real
    // fields, so 800 becomes 800.0. The long id must arrive digit for digit.
    void numbers() {
        const Config config =
            readConfig(QStringLiteral(R"({"currentProfileId":12.9,"windowProps":{"width":800,"top":3}})"));
        QCOMPARE(config.currentProfileId, std::optional<qint64>(12));
        QCOMPARE(config.windowProps.width, 800.0);
        QCOMPARE(config.windowProps.top, std::optional<double>(3.0));
        QCOMPARE(readConfig(QStringLiteral(R"({"currentProfileId":130000000000000123})")).currentProfileId,
                 std::optional<qint64>(130000000000000123));
    }

    void davFileNameDefault() {
        const Config config =
            readConfig(QStringLiteral(R"({"davProps":{"uri":"u","user":"n","password":"p"}})"));
        QVERIFY(config.davProps);
        QCOMPARE(config.davProps->fileName, QStringLiteral("backup.zip"));
    }

    // Modifiers have set semantics: the repeated alt collapses, leaving alt and shift both in
    // memory and in the written JSON.
    void modifiersAreASet() {
        const Config config = readConfig(QStringLiteral(
            R"({"hotKeyActions":[{"action":"mode","key":null,"modifiers":["alt","alt","shift"]}]})"));
        const HotKeyAction& action = config.hotKeyActions.first();
        QCOMPARE(action.modifiers.values(),
                 QList<KeyboardModifier>({KeyboardModifier::alt, KeyboardModifier::shift}));
        // Modifiers without a key do not make a usable binding, so isSet() is false while key is
        // null.
        QVERIFY(!action.isSet());
        QVERIFY(serializeJsonText(toJson(action)).contains(QStringLiteral(R"("modifiers":["alt","shift"])")));
        HotKeyAction other = action;
        // The order of insertion must not affect equality, and the hash has to ignore it too,
        // since equal values need equal hashes. Hosts in ClashConfig follow the opposite rule.
        other.modifiers = {KeyboardModifier::shift, KeyboardModifier::alt};
        QVERIFY(other == action);
        QCOMPARE(hashOf(other), hashOf(action));
    }

    void writesDefault() {
        const json::value written = toJson(Config{});
        QStringList keys;
        for (const auto& entry : written.as_object()) {
            keys << toQString(entry.key());
        }
        // Fixes the section names and their order in the stored form; a renamed key would no
        // longer match settings already saved.
        QCOMPARE(keys, QStringList({"currentProfileId", "overrideDns", "hotKeyActions", "appSettingProps",
                                    "davProps", "networkProps", "vpnProps", "themeProps", "proxiesStyleProps",
                                    "windowProps", "patchClashConfig"}));
        QVERIFY(written.at("currentProfileId").is_null());
        QVERIFY(written.at("davProps").is_null());
        QVERIFY(written.at("appSettingProps").at("locale").is_null());
        QVERIFY(written.at("appSettingProps").at("dashboardWidgets").at(0).as_string() == "networkSpeed");
        QVERIFY(written.at("themeProps").at("themeMode").as_string() == "light");
        // The colour exceeds the largest signed 32-bit value, so it is read back as a 64-bit
        // number to keep it positive.
        QCOMPARE(written.at("themeProps").at("primaryColor").to_number<qint64>(), qint64(0xFFFF7E5F));
        // The port has to be written as an integer, not as a real that happens to have no
        // fraction.
        QVERIFY(written.at("patchClashConfig").at("mixed-port").is_int64());
    }

    // Compares the record, its bytes and its hash. Writing the record again and comparing bytes
    // catches an unstable written form that equality of the records would not reveal.
    void roundTrip() {
        const Config config = populated();
        const QByteArray first = serializeJson(toJson(config));
        const Config back = Config::fromJson(parseJson(first));
        QVERIFY2(back == config, qPrintable(toText(back)));
        QCOMPARE(serializeJson(toJson(back)), first);
        QCOMPARE(hashOf(back), hashOf(config));
    }

    void textFormHidesThePassword() {
        const Config config = populated();
        const QString text = toText(config);
        QVERIFY(text.startsWith(
            QStringLiteral("Config(currentProfileId: 130000000000000123, overrideDns: true, ")));
        // Two checks work together: the password must appear nowhere in the text, and the mask
        // must stand in its place, so dropping the field altogether would fail as well.
        QVERIFY(!text.contains(QStringLiteral("s3cret-pass")));
        QVERIFY(
            text.contains(QStringLiteral("DAVProps(uri: https://dav.example, user: me, password: ******, ")));
        QVERIFY(text.contains(QStringLiteral("themeMode: ThemeMode.dark")));
        // Changes a copy by its password alone. The two records would print the same text, so
        // equality is what must tell them apart, for instance when deciding whether settings
        // changed.
        Config other = config;
        other.davProps->password = QStringLiteral("else");
        QVERIFY2(!(other == config), "the password still takes part in equality");
    }
};

// Provides main() for a run without a GUI; the .moc include must stay, because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
