// The controller's reads of the state container and its small state operations: the public-IP check on
// return to the foreground, the apply after the next frame, and the accessors that compute.

#include "controller/global_state.h"
#include "desktop/render.h"
#include "l10n/app_localizations.h"
#include "support/controller_world.h"
#include "support/fake_core_run_access.h"
#include "support/fake_frames.h"
#include "support/fake_groups_access.h"
#include "support/fake_profiles_access.h"
#include "support/fake_settings_access.h"
#include "support/fake_view_access.h"
#include "support/json_quotes.h"
#include "support/temp_home.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using test::FakeFrames;

// Each test drives one controller operation and reads its effect from the fakes or from the
// actions sent over the link. The fakes are declared before m_world, which holds pointers to them,
// so they outlive it.
class TestStateControllerExt : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    test::FakeSettingsAccess m_settings;
    test::FakeCoreRunAccess m_coreRun;
    test::FakeProfilesAccess m_stored;
    test::FakeGroupsAccess m_groups;
    test::FakeViewAccess m_viewState;
    std::optional<test::ControllerWorld> m_world;

    // A current profile whose set-up inputs differ from the last applied ones, so an unforced apply
    // sets up (and, the scripted core answering nothing, fails at reading the profile).
    void useChangedProfile() {
        Profile profile;
        profile.id = 7;
        m_stored.profile = profile;
        SetupState setup;
        setup.profileId = 7;
        // The stored set-up names profile 7 and the last applied one names profile 8; this
        // difference is what makes an unforced apply do any work.
        m_settings.setup = setup;
        SetupState applied;
        applied.profileId = 8;
        globalState().lastSetupState = applied;
    }
    // The set-up asks the core for the profile with getConfig, so one such action among those sent
    // marks its start.
    bool setupStarted() const {
        return std::any_of(
            m_world->link.sent.begin(), m_world->link.sent.end(),
            [](const test::SentAction& action) { return action.method == ActionMethod::getConfig; });
    }

private Q_SLOTS:
    // QtTest runs this once before the first test, whereas init() and cleanup() run around each
    // test and each data row.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        // The fakes are reset by assignment before the world is built, so counters such as
        // checkIpNum and airportSwitchEnds start afresh for each data row.
        m_settings = test::FakeSettingsAccess();
        m_coreRun = test::FakeCoreRunAccess();
        m_stored = test::FakeProfilesAccess();
        m_groups = test::FakeGroupsAccess();
        m_viewState = test::FakeViewAccess();
        m_world.emplace(ControllerState{.settings = &m_settings,
                                        .coreRun = &m_coreRun,
                                        .profiles = &m_stored,
                                        .groups = &m_groups,
                                        .view = &m_viewState});
    }
    // The world goes first, so that the next init() does not overwrite the fakes while a live
    // controller still points to them.
    void cleanup() { m_world.reset(); }

    // A check is due in one case out of four: no address is known and no check is running.
    void tryCheckIp_data() {
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("checks");
        QTest::newRow("nothing known, no check") << false << false << 1;
        QTest::newRow("address known") << true << false << 0;
        QTest::newRow("check running") << false << true << 0;
        QTest::newRow("known and running") << true << true << 0;
    }
    void tryCheckIp() {
        QFETCH(bool, known);
        QFETCH(bool, loading);
        QFETCH(int, checks);
        m_coreRun.detection.isLoading = loading;
        // When no address is known, ipInfo keeps the default that init() gave it.
        if (known) {
            m_coreRun.detection.ipInfo = IpInfo{QStringLiteral("203.0.113.7"), QStringLiteral("NL")};
        }
        m_world->controller.tryCheckIp();
        QCOMPARE(m_coreRun.checkIpNum, checks);
    }

    // Nothing before the frame; then an unforced, not silent apply (busy indicator on and off again).
    void autoApplyProfileWaitsForTheNextFrame() {
        FakeFrames frames;
        Render render(frames);
        installRender(&render);
        useChangedProfile();
        m_world->controller.autoApplyProfile();
        // Running the event loop first shows that the apply waits for the frame and not merely for
        // the next pass of the loop.
        QCoreApplication::processEvents();
        QVERIFY(!setupStarted());
        QCOMPARE(frames.waiting.size(), 1);
        // The callback is taken out of the list before it is called, so anything still in the list
        // afterwards was queued by the callback itself.
        frames.waiting.takeFirst()();
        // The busy indicator records one entry when it goes on and one when it goes off, so two
        // entries mean that the run has ended, even though it failed.
        QVERIFY(test::waitUntil([&] { return m_viewState.loadings.size() == 2; }));
        QVERIFY(setupStarted());
        QCOMPARE(m_viewState.loadings, (QList<std::pair<LoadingTag, bool>>{{LoadingTag::proxies, true},
                                                                           {LoadingTag::proxies, false}}));
        QCOMPARE(m_world->bridge.notices.size(), 1);
    }

    void autoApplyProfileIsNotForced() {
        // useChangedProfile() is not called here, so there is no changed profile to apply.
        // Advancing by 0 ms lets work that is due at once run before the lists are checked.
        test::VirtualTime time;
        m_world->controller.autoApplyProfile();
        time.advance(0ms);
        QVERIFY(m_world->link.sent.isEmpty());
        QVERIFY(m_viewState.loadings.isEmpty());
    }

    // Only the last choice within 600 ms reaches the core; the airport's switch marker is cleared
    // whether the change succeeded or failed.
    void changeProxyDebounceEndsTheAirportSwitch_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("accepted") << false;
        QTest::newRow("unreadable reply") << true;
    }
    void changeProxyDebounceEndsTheAirportSwitch() {
        QFETCH(bool, fails);
        test::VirtualTime time;
        // With this switched off, the accepted row still expects a resetConnections action after
        // the change.
        m_settings.setting.closeConnections = false;
        // A string is a readable reply, and the empty one means success; the number 5 cannot be
        // read as a reply and makes the change fail.
        m_world->link.reply(ActionMethod::changeProxy, fails ? json::value(5) : json::value(""));
        m_world->controller.changeProxyDebounce(QStringLiteral("Proxy"), QStringLiteral("a"));
        m_world->controller.changeProxyDebounce(QStringLiteral("Proxy"), QStringLiteral("b"));
        // Both choices are made at virtual time 0. At 599 ms nothing may have been sent; one more
        // millisecond completes the 600 ms and sends "b" alone.
        time.advance(599ms);
        QVERIFY(m_world->link.sent.isEmpty());
        time.advance(1ms);
        // The timer only starts the change. The rest waits for the core's reply, so the end of the
        // switch is polled for and not expected at once.
        QVERIFY(test::waitUntil([&] { return m_groups.airportSwitchEnds == 1; }));
        // A failed change stops after its own action; an accepted one is followed by a second
        // action, which is checked below.
        QCOMPARE(m_world->link.sent.size(), fails ? 1 : 2);
        QCOMPARE(m_world->link.sent.first().method, ActionMethod::changeProxy);
        // The action carries its arguments as JSON text inside a string. Parsing both sides keeps
        // spacing out of the comparison.
        QCOMPARE(parseJson(toQString(m_world->link.sent.first().data.as_string())),
                 parseJson(test::q("{'group-name':'Proxy','proxy-name':'b'}")));
        if (!fails) {
            // The connections follow the new route.
            QCOMPARE(m_world->link.sent.last().method, ActionMethod::resetConnections);
        }
    }

    // Global mode before the groups are loaded: one more try after the next frame, then no more.
    void globalSelectionRetriesOnceAfterTheNextFrame_data() {
        QTest::addColumn<bool>("loadedMeanwhile");
        QTest::newRow("groups loaded by then") << true;
        QTest::newRow("still no groups") << false;
    }
    void globalSelectionRetriesOnceAfterTheNextFrame() {
        QFETCH(bool, loadedMeanwhile);
        FakeFrames frames;
        Render render(frames);
        installRender(&render);
        Profile profile;
        profile.id = 3;
        m_stored.profile = profile;
        // No groups exist yet, so this call cannot choose a selector and leaves one callback for
        // the next frame.
        m_world->controller.syncGlobalModeToMainSelector();
        QCOMPARE(frames.waiting.size(), 1);
        if (loadedMeanwhile) {
            Group global;
            global.name = QStringLiteral("GLOBAL");
            Group main;
            main.name = QStringLiteral("Main");
            m_groups.groupList = {global, main};
        }
        frames.waiting.takeFirst()();
        // The retry must not queue another one, even in the row where the groups are still
        // missing; otherwise it would repeat on every frame.
        QVERIFY(frames.waiting.isEmpty());
        // value() gives an empty string for a key that is not in the map, which is what the row
        // without groups expects.
        QCOMPARE(m_stored.profile->selectedMap.value(QStringLiteral("GLOBAL")),
                 loadedMeanwhile ? QStringLiteral("Main") : QString());
    }

    void ua_data() {
        QTest::addColumn<std::optional<QString>>("globalUa");
        QTest::addColumn<QString>("expected");
        // The expected text comes from the same ua() that the controller falls back to, so these
        // rows check the choice between the two values and not the format.
        const QString own = PackageInfo{QString(), QStringLiteral("2.1.0+5")}.ua();
        QTest::newRow("none") << std::optional<QString>() << own;
        QTest::newRow("blank") << std::optional<QString>(QStringLiteral("  ")) << own;
        QTest::newRow("set, trimmed")
            << std::optional<QString>(QStringLiteral(" clash.meta ")) << "clash.meta";
    }
    void ua() {
        QFETCH(std::optional<QString>, globalUa);
        QFETCH(QString, expected);
        const PackageInfo saved = globalState().packageInfo;
        globalState().packageInfo.version = QStringLiteral("2.1.0+5");
        m_settings.patch.globalUa = globalUa;
        const QString ua = m_world->controller.ua();
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the changed version in the global state for later tests.
        globalState().packageInfo = saved;
        QCOMPARE(ua, expected);
    }

    void realTestUrl_data() {
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << std::optional<QString>() << "http://127.0.0.1/app";
        QTest::newRow("blank") << std::optional<QString>(QStringLiteral(" ")) << "http://127.0.0.1/app";
        QTest::newRow("own, trimmed")
            << std::optional<QString>(QStringLiteral(" http://127.0.0.1/g ")) << "http://127.0.0.1/g";
    }
    void realTestUrl() {
        QFETCH(std::optional<QString>, url);
        QFETCH(QString, expected);
        m_settings.setting.testUrl = QStringLiteral("http://127.0.0.1/app");
        QCOMPARE(m_world->controller.getRealTestUrl(url), expected);
    }

    // Without a current profile the answer is nullopt and not an empty name.
    void currentGroupNameFollowsTheCurrentProfile() {
        QCOMPARE(m_world->controller.getCurrentGroupName(), std::nullopt);
        Profile profile;
        profile.id = 3;
        profile.currentGroupName = QStringLiteral("Proxy");
        m_stored.profile = profile;
        QCOMPARE(m_world->controller.getCurrentGroupName(), std::optional<QString>(QStringLiteral("Proxy")));
    }
};

QTEST_GUILESS_MAIN(TestStateControllerExt)
#include "tst_state_controller_ext.moc"
