/*
 * Checks how the controller combines the core's answer for a profile, the patch settings and the
 * set-up state into the final configuration, and what it does when a piece is missing. init()
 * builds a fresh world before each test, attaches it to m_settings and scripts the getConfig
 * reply; a test then changes settings or replies before it asks. getProfile takes its inputs as
 * arguments and lets errors out, while getProfileWithId reads them from the attached state and, in
 * the failures tested here, answers an empty object instead.
 */
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "profile/make_real_profile.h"
#include "profile/script_engine.h"
#include "profile/script_file.h"
#include "profile/yaml.h"
#include "storage/app_path.h"
#include "support/controller_world.h"
#include "support/fake_settings_access.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

QStringList textsOf(const json::value& list) {
    QStringList out;
    for (const json::value& item : list.as_array()) {
        out.append(toQString(item.as_string()));
    }
    return out;
}

// The id and the single added rule are fixed, because the tests expect a request for profile 7 and
// recognise the added rule by its place in the result.
SetupState setupFor(OverwriteType type, std::optional<Script> script = std::nullopt) {
    SetupState state;
    state.profileId = 7;
    state.overwriteType = type;
    state.script = std::move(script);
    state.addedRules = {Rule{.id = 1, .value = u"DOMAIN,added.example,DIRECT"_qs}};
    return state;
}

} // namespace

class TestSetupControllerExt : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    // Declared before m_world, which is given a pointer to it, so it is destroyed after the world.
    test::FakeSettingsAccess m_settings;
    std::optional<test::ControllerWorld> m_world;

    // Uses m_settings.patch as it stands at the call. A failure inside the coroutine leaves await
    // as an exception, which the error tests catch.
    json::object profileOf(OverwriteType type, std::optional<Script> script = std::nullopt) {
        return test::await(
            m_world->controller.getProfile(m_settings.patch, setupFor(type, std::move(script))));
    }

    Script savedScript(const QString& text) { return ScriptExt::save(Script::create(u"s"_qs), text); }

private Q_SLOTS:
    void init() {
        m_settings = test::FakeSettingsAccess();
        m_settings.setup = setupFor(OverwriteType::standard);
        m_world.emplace(ControllerState{.settings = &m_settings});
        // The reply calls its list "rule", while the tests read "rules" from the result. In
        // standard mode ["MATCH,DIRECT"] becomes ["DOMAIN,added.example,DIRECT", "MATCH,DIRECT"];
        // MATCH accepts every connection, so a rule placed after it would have no effect.
        m_world->link.reply(ActionMethod::getConfig,
                            parseJson(std::string_view("{\"mixed-port\":1,\"rule\":[\"MATCH,DIRECT\"]}")));
    }
    void cleanup() { m_world.reset(); }

    void attachesOnce() {
        // This second state is never given a set-up, so the added rule found below can only come
        // from the state attached in init().
        test::FakeSettingsAccess other;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, test::await(m_world->controller.attach(
                                                       this, ControllerState{.settings = &other})));
        QVERIFY(m_world->controller.isAttached());
        // Still the first state access: its set-up state is used.
        QCOMPARE(textsOf(test::await(m_world->controller.getProfileWithId(7)).at("rules")),
                 (QStringList{"DOMAIN,added.example,DIRECT", "MATCH,DIRECT"}));
    }

    void operationsBeforeAttachFail() {
        AppController detached(m_world->core);
        QVERIFY(!detached.isAttached());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, test::await(detached.getProfile(
                                                       ClashConfig(), setupFor(OverwriteType::standard))));
        QCOMPARE(test::await(detached.getProfileWithId(7)), json::object());
    }

    // Without a profile id the read ends before the core is asked, hence the empty list of sent
    // actions.
    void noProfileIdGivesAnEmptyMap() {
        QCOMPARE(test::await(m_world->controller.getProfile(ClashConfig(), SetupState())), json::object());
        QVERIFY(m_world->link.sent.isEmpty());
    }

    void standardModeAsksTheCoreAndAddsRules() {
        const json::object result = profileOf(OverwriteType::standard);
        QCOMPARE(m_world->link.sent.size(), 1);
        QCOMPARE(m_world->link.sent[0].data,
                 json::value(toJsonString(AppPath::instance().getProfilePath(u"7"_qs))));
        QCOMPARE(textsOf(result.at("rules")), (QStringList{"DOMAIN,added.example,DIRECT", "MATCH,DIRECT"}));
        QCOMPARE(toQString(result.at("global-ua").as_string()), globalState().packageInfo.ua());
        QVERIFY(!result.contains("proxy-providers"));
    }

    // Even a script that returns its input unchanged yields an empty proxy-providers object, a key
    // that standard mode leaves out.
    void identityScriptAddsProxyProviders() {
        const json::object result =
            profileOf(OverwriteType::script, savedScript(u"function main(config) { return config }"_qs));
        QCOMPARE(result.at("proxy-providers"), json::value(json::object()));
        QCOMPARE(textsOf(result.at("rules")), QStringList{"MATCH,DIRECT"});
    }

    // Switching to script mode drops the added rules even though they stay stored.
    void newObjectWithoutRulesHasNoRules() {
        // The script discards the reply's mixed-port of 1, so the value checked below has to come
        // from the patch settings.
        const json::object result =
            profileOf(OverwriteType::script, savedScript(u"const main = () => ({})"_qs));
        QCOMPARE(result.at("rules"), json::value(json::array()));
        QCOMPARE(result.at("mixed-port"), json::value(m_settings.patch.mixedPort));
    }

    // With false no Script is passed at all; with true one is passed that was never saved, so it
    // has no file. Both must end the same way.
    void scriptModeWithoutScriptUsesOverridesOnly_data() {
        QTest::addColumn<bool>("record");
        QTest::newRow("record deleted") << false;
        QTest::newRow("file missing") << true;
    }
    void scriptModeWithoutScriptUsesOverridesOnly() {
        QFETCH(bool, record);
        const json::object result = profileOf(
            OverwriteType::script, record ? std::optional(Script::create(u"gone"_qs)) : std::nullopt);
        QCOMPARE(textsOf(result.at("rules")), QStringList{"MATCH,DIRECT"});
        QVERIFY(!result.contains("proxy-providers"));
    }

    void throwingScriptFailsWithItsText() {
        try {
            profileOf(OverwriteType::script, savedScript(u"function main() { throw new Error('bad') }"_qs));
            QFAIL("no error");
        } catch (const ScriptError& error) {
            QVERIFY(QString::fromUtf8(error.what()).contains(u"bad"));
        }
    }

    void coreErrorFailsOrGivesAnEmptyPreview() {
        // Takes the place of the reply scripted in init() and serves both reads below.
        m_world->link.reply(ActionMethod::getConfig, "yaml: bad", ResultType::error);
        try {
            profileOf(OverwriteType::standard);
            QFAIL("no error");
        } catch (const std::exception& error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"yaml: bad");
        }
        const json::object preview = test::await(m_world->controller.getProfileWithId(7));
        QCOMPARE(preview, json::object());
        QCOMPARE(Yaml::encode(preview), u"{}\n");
    }

    // The set-up applies the real TUN state; the preview shows the stored switch.
    void previewShowsTheStoredTunSwitch() {
        m_settings.patch.tun.enable = true;
        // This route must not show up: the preview has auto-route on and an empty route-address
        // list.
        m_settings.patch.tun.routeAddress = {u"10.0.0.0/8"_qs};
        const json::object preview = test::await(m_world->controller.getProfileWithId(7));
        QCOMPARE(preview.at("tun").at("enable"), json::value(true));
        QCOMPARE(preview.at("tun").at("auto-route"), json::value(true));
        QCOMPARE(preview.at("tun").at("route-address"), json::value(json::array()));
    }
};

QTEST_GUILESS_MAIN(TestSetupControllerExt)
#include "tst_setup_controller_ext.moc"
