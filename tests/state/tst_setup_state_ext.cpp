/*
 * Checks when SetupStateExt::needSetup asks for a new setup, by comparing a current state with the
 * last one. Each table row takes base(type), applies one Change to a copy and names the expected
 * answer. The rows show that rules matter in standard mode, the script in script mode, and the dns
 * while overrideDns is on.
 */
#include "state/derived/setup_state_ext.h"

#include <QTest>

using namespace nelmo;

namespace {

const QList<Rule> rules{{1, QStringLiteral("DOMAIN,a.com,DIRECT"), QStringLiteral("a0")},
                        {2, QStringLiteral("DOMAIN,b.com,Proxy"), QStringLiteral("a1")}};

// Rules and a script are both filled in whatever the type, so a row can alter the part its type
// ignores.
SetupState base(OverwriteType type = OverwriteType::standard) {
    return {.profileId = 7,
            .profileLastUpdateDate = 1'700'000'000'000,
            .overwriteType = type,
            .addedRules = rules,
            .script =
                Script{3, QStringLiteral("tweak"), DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000)},
            .overrideDns = false,
            .dns = Dns{}};
}

Dns otherDns() {
    Dns dns;
    dns.listen = QStringLiteral("127.0.0.1:53");
    return dns;
}

} // namespace

using Change = std::function<void(SetupState&)>;
// Lets the function type be a column of the test table, whose cells are stored by meta-type.
Q_DECLARE_METATYPE(Change)

class TestSetupStateExt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void needSetup_data() {
        QTest::addColumn<OverwriteType>("type");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("expected");
        const auto standard = OverwriteType::standard;
        const auto script = OverwriteType::script;
        QTest::newRow("nothing changed") << standard << Change([](SetupState&) {}) << false;
        QTest::newRow("other profile") << standard << Change([](SetupState& s) { s.profileId = 8; }) << true;
        QTest::newRow("profile updated")
            << standard << Change([](SetupState& s) { s.profileLastUpdateDate = 1'700'000'001'000; }) << true;
        QTest::newRow("profile gone")
            << standard << Change([](SetupState& s) { s.profileId.reset(); }) << true;
        QTest::newRow("standard: script ignored")
            << standard << Change([](SetupState& s) { s.script->label = QStringLiteral("other"); }) << false;
        QTest::newRow("standard: rule added") << standard << Change([](SetupState& s) {
            s.addedRules.append({9, QStringLiteral("MATCH,DIRECT"), {}});
        }) << true;
        // The same two rules in another order count as a change, so the comparison must keep the
        // order.
        QTest::newRow("standard: rules reordered")
            << standard << Change([](SetupState& s) { s.addedRules.swapItemsAt(0, 1); }) << true;
        QTest::newRow("script: rules ignored")
            << script << Change([](SetupState& s) { s.addedRules.removeLast(); }) << false;
        QTest::newRow("script: script saved") << script << Change([](SetupState& s) {
            s.script->lastUpdateTime = DateTime::fromMillisecondsSinceEpoch(1'700'000'005'000);
        }) << true;
        QTest::newRow("script: script removed")
            << script << Change([](SetupState& s) { s.script.reset(); }) << true;
        // Rules and script stay equal here; the switch of type is enough by itself, in either
        // direction.
        QTest::newRow("type alone switched to script")
            << standard << Change([](SetupState& s) { s.overwriteType = OverwriteType::script; }) << true;
        QTest::newRow("type alone switched to standard")
            << script << Change([](SetupState& s) { s.overwriteType = OverwriteType::standard; }) << true;
        // base leaves overrideDns false, so a different Dns has no effect.
        // dnsComparedOnlyWhileOverriding covers the opposite case.
        QTest::newRow("dns changed, not overriding")
            << standard << Change([](SetupState& s) { s.dns = otherDns(); }) << false;
        QTest::newRow("override switched on")
            << standard << Change([](SetupState& s) { s.overrideDns = true; }) << true;
    }
    void needSetup() {
        QFETCH(OverwriteType, type);
        QFETCH(Change, change);
        QFETCH(bool, expected);
        const SetupState last = base(type);
        // The change is applied to a copy, so last stays as base built it and the two differ in
        // that one respect.
        SetupState current = last;
        change(current);
        QCOMPARE(SetupStateExt::needSetup(current, last), expected);
    }

    void dnsComparedOnlyWhileOverriding() {
        SetupState last = base();
        last.overrideDns = true;
        SetupState current = last;
        QVERIFY(!SetupStateExt::needSetup(current, last));
        current.dns = otherDns();
        QVERIFY(SetupStateExt::needSetup(current, last));
    }

    // Without a last state there is nothing to compare with and the answer is no, for a filled
    // state as well as a default one.
    void noLastStateNeverAsks() {
        QVERIFY(!SetupStateExt::needSetup(base(), std::nullopt));
        QVERIFY(!SetupStateExt::needSetup(SetupState{}, std::nullopt));
    }
};

QTEST_GUILESS_MAIN(TestSetupStateExt)
#include "tst_setup_state_ext.moc"
