// Set-up and apply, groups and proxy selection end to end: the controller over the real link, against
// the stand-in core started by the test in a temporary home; the actions are read from the core's record.

#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "core/event/core_event_manager.h"
#include "core/service/core_service.h"
#include "core/service/unix_socket_path.h"
#include "l10n/app_localizations.h"
#include "models/log.h"
#include "profile/yaml.h"
#include "storage/app_path.h"
#include "support/built_programs.h"
#include "support/fake_controller_state.h"
#include "support/fake_interface_bridge.h"
#include "support/file_contents.h"
#include "support/http_stub.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/standin_link.h"
#include "support/standin_record.h"
#include "support/temp_home.h"
#include "support/wait.h"
#include "support/yaml_read_back.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// Ties together the stored profile, the set-up's profileId and the name of the profile file.
constexpr qint64 kProfileId = 42;

using test::readFile;

// get_string() requires a string, so anything else is turned into an empty text, which then fails
// the comparison in the test.
QString text(const json::value& value) {
    return value.is_string() ? toQString(value.get_string()) : QString();
}

} // namespace

class TestSetupApply : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    test::StandinLink m_link;
    test::FakeControllerState m_state;
    // Serves only as the object that attach() asks for; no test looks at it.
    QObject m_view;
    test::FakeInterfaceBridge m_bridge;

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }

    // The record is read again on each call, so a size taken before an action can be used
    // afterwards to cut off the older requests.
    QList<json::object> requests() const { return test::recordedRequests(recordPath()); }
    QStringList methods() const { return test::recordedMethods(recordPath()); }
    // The methods received after the first `count` requests.
    QStringList methodsSince(qsizetype count) const { return methods().mid(count); }

    void startCore(const QByteArray& scenario = "{}") {
        const QString scenarioPath = m_home.filePath(QStringLiteral("scenario.json"));
        QVERIFY(test::writeFile(scenarioPath, scenario));
        // Set before the link is created, because a process receives its environment when it
        // starts.
        qputenv("NELMO_STANDIN_SCENARIO", scenarioPath.toUtf8());
        qputenv("NELMO_STANDIN_RECORD", recordPath().toUtf8());
        m_link.create();
        // In place before the controller is attached, so that notices land in m_bridge, where the
        // tests read them.
        globalState().interfaceBridge = &m_bridge;
        test::await(m_link.controller().attach(&m_view, m_state.pieces()));
        test::await(m_link.controller().connectCore(), 20000);
        test::await(m_link.controller().initCore());
        // init() has emptied the list, so this also shows that the connection came up in one go,
        // without a drop in between.
        QCOMPARE(m_state.coreRun.statuses,
                 (QList<CoreStatus>{CoreStatus::connecting, CoreStatus::connected}));
        QCOMPARE(methods(), (QStringList{"getIsInit", "initClash"}));
    }

    // Puts the sample profile where the application looks for this id and makes it the current
    // one, both as the stored profile and in the set-up. It sets neither a URL nor an update date;
    // tests that download fill in the URL themselves.
    void useProfile() {
        QVERIFY(test::writeFile(AppPath::instance().getProfilePath(QString::number(kProfileId)),
                                readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml"))));
        Profile profile;
        profile.id = kProfileId;
        m_state.stored.profile = profile;
        SetupState setup;
        setup.profileId = kProfileId;
        m_state.settings.setup = setup;
    }

private Q_SLOTS:
    void initTestCase() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        if (!test::standinCoreBuilt()) {
            // Skipping in initTestCase() skips the whole class, not just this function.
            QSKIP("the stand-in core is not built");
        }
    }
    void init() {
        // The temporary home is shared by the tests, so an old record would shift the request
        // counts, and an old configuration file would break the checks that none was written.
        QFile::remove(recordPath());
        QFile::remove(AppPath::instance().configFilePath());
        // This is global and outlives a test. Left over, it would let an unforced apply act as if
        // a set-up had already been made.
        globalState().lastSetupState.reset();
        m_state.settings = test::FakeSettingsAccess();
        m_state.coreRun = test::FakeCoreRunAccess();
        m_state.stored = test::FakeProfilesAccess();
        m_state.groups = test::FakeGroupsAccess();
        m_state.records = test::FakeRunRecordsAccess();
        m_state.view = test::FakeViewAccess();
        m_state.settings.setup = SetupState{};
        m_state.settings.params = SetupParams{{}, QStringLiteral("http://127.0.0.1/t")};
        m_bridge.notices.clear();
    }
    void cleanup() {
        // The global state must not keep a pointer to a member of this test object.
        globalState().interfaceBridge = nullptr;
        m_link.retire();
    }

    void unforcedApplyBeforeAnySetupDoesNothing() {
        startCore();
        useProfile();
        // An unforced apply needs an earlier set-up to compare with. There is none after init(),
        // so neither the core nor the file is touched.
        test::await(m_link.controller().applyProfile());
        QCOMPARE(methodsSince(2), QStringList());
        QVERIFY(!QFileInfo::exists(AppPath::instance().configFilePath()));
    }

    void forcedApplyWithoutProfile() {
        startCore();
        test::await(m_link.controller().applyProfile(true));
        // Without a profile there is nothing to fetch from the core, so getConfig is missing here
        // and the written configuration is an empty object.
        QCOMPARE(methodsSince(2), (QStringList{"setupConfig", "getProxies", "getExternalProviders"}));
        QCOMPARE(test::readBackYaml(readFile(AppPath::instance().configFilePath()).toStdString()),
                 json::value(json::object()));
        // Raised once by a set-up that went through; the refused one further down leaves it at 0.
        QCOMPARE(m_state.coreRun.checkIpNum, 1);
        QVERIFY(m_bridge.notices.isEmpty());
    }

    // The file the core loads is exactly the builder's output; an unforced apply with unchanged inputs
    // does nothing more, a forced one sets up again.
    void forcedApplyWritesTheBuildersConfiguration() {
        startCore();
        useProfile();
        test::await(m_link.controller().applyProfile(true));
        QCOMPARE(methodsSince(2),
                 (QStringList{"getConfig", "setupConfig", "getProxies", "getExternalProviders"}));
        // The expected text comes from asking the same builder again with the same patch and
        // set-up, so the test needs no fixed copy of the output.
        const json::object expected =
            test::await(m_link.controller().getProfile(m_state.settings.patch, *m_state.settings.setup));
        QCOMPARE(QString::fromUtf8(readFile(AppPath::instance().configFilePath())), Yaml::encode(expected));
        QVERIFY(getGroup(m_state.groups.groupList, QStringLiteral("Proxy")));
        QCOMPARE(m_state.groups.providers.size(), 2);
        // This remembered state is what the unforced applies below are measured against.
        QCOMPARE(globalState().lastSetupState, m_state.settings.setup);

        // Taken after the getProfile() call above, so that whatever it asked the core is not
        // counted for the next apply.
        const qsizetype before = methods().size();
        test::await(m_link.controller().applyProfile());
        QCOMPARE(methodsSince(before), QStringList());
        auto changed = *m_state.settings.setup;
        // Only the profile's update time differs, and that alone must be enough for an unforced
        // apply to set up again.
        changed.profileLastUpdateDate = 1700000000000;
        m_state.settings.setup = changed;
        test::await(m_link.controller().applyProfile());
        QCOMPARE(methodsSince(before),
                 (QStringList{"getConfig", "setupConfig", "getProxies", "getExternalProviders"}));
    }

    // A current profile whose file is gone is downloaded again (and checked by the core) before the
    // configuration is built from it; the downloaded profile is stored.
    void missingProfileFileIsDownloadedAgain() {
        test::HttpStub stub;
        const QByteArray body = readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml"));
        stub.route("/sub", [body] { return QHttpServerResponse(body); });
        startCore();
        useProfile();
        const QString file = AppPath::instance().getProfilePath(QString::number(kProfileId));
        // useProfile() has just written this file; without it the set-up has to fall back on the
        // URL given below.
        QVERIFY(QFile::remove(file));
        m_state.stored.profile->url = stub.url(QStringLiteral("/sub")).toString();
        test::await(m_link.controller().applyProfile(true));
        // The validateConfig at the front is the check of the downloaded content; the rest is the
        // usual sequence of a forced set-up.
        QCOMPARE(methodsSince(2), (QStringList{"validateConfig", "getConfig", "setupConfig", "getProxies",
                                               "getExternalProviders"}));
        // The saved file must match the served body byte for byte.
        QCOMPARE(readFile(file), body);
        QCOMPARE(m_state.stored.putProfiles.size(), 1);
        QVERIFY(m_state.stored.putProfiles.first().lastUpdateDate.has_value());
        const json::object expected =
            test::await(m_link.controller().getProfile(m_state.settings.patch, *m_state.settings.setup));
        QCOMPARE(QString::fromUtf8(readFile(AppPath::instance().configFilePath())), Yaml::encode(expected));
        QVERIFY(m_bridge.notices.isEmpty());
    }

    // A failed download fails the set-up: shown to the user, nothing sent to the core.
    void failedDownloadFailsTheSetup() {
        test::HttpStub stub;
        stub.route("/sub", [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound); });
        startCore();
        useProfile();
        QVERIFY(QFile::remove(AppPath::instance().getProfilePath(QString::number(kProfileId))));
        m_state.stored.profile->url = stub.url(QStringLiteral("/sub")).toString();
        test::await(m_link.controller().applyProfile(true));
        // Not even validateConfig is sent, since there is no content to check.
        QCOMPARE(methodsSince(2), QStringList());
        QCOMPARE(m_bridge.notices.size(), 1);
        QVERIFY(m_state.stored.putProfiles.isEmpty());
        QVERIFY(!QFileInfo::exists(AppPath::instance().configFilePath()));
    }

    void refusedSetupIsShownAndRecorded() {
        startCore("{\"overrides\":{\"setupConfig\":{\"reply\":\"yaml: bad\"}}}");
        // Created after startCore(), so the lines of the connection phase are not captured, but
        // before the apply whose warning is wanted.
        const test::LogCapture capture;
        const QList<Log>& lines = capture.logs;
        test::await(m_link.controller().applyProfile(true));
        QCOMPARE(m_bridge.notices, QStringList{"yaml: bad"});
        // After a refusal the groups and providers are not asked for, unlike after a set-up that
        // went through.
        QCOMPARE(methodsSince(2), QStringList{"setupConfig"});
        // The state is remembered even though the core refused it.
        QVERIFY(globalState().lastSetupState.has_value());
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const Log& line) {
            return line.logLevel == LogLevel::warning && line.payload.contains(QStringLiteral("yaml: bad"));
        }));
        QCOMPARE(m_state.coreRun.checkIpNum, 0);
    }

    // Requests made while a set-up runs join one waiting set-up, which is forced when any was.
    void overlappingAppliesAreCoalesced() {
        startCore();
        useProfile();
        // All three are started before the first is awaited, so the second and third arrive while
        // a set-up is under way. They share one further run: three calls end in two setupConfig
        // requests.
        auto first = m_link.controller().applyProfile(true);
        auto second = m_link.controller().applyProfile();
        auto third = m_link.controller().applyProfile(true);
        test::await(std::move(first));
        test::await(std::move(second));
        test::await(std::move(third));
        QCOMPARE(methodsSince(2).count(QStringLiteral("setupConfig")), 2);
    }

    // Selecting inside a nested group: the core is asked after 600 ms of quiet, only for the last
    // choice, the connections are closed, and the groups follow.
    void selectingAProxyInANestedGroup() {
        startCore();
        useProfile();
        test::await(m_link.controller().applyProfile(true));
        const qsizetype before = methods().size();
        // The group list is already filled by the set-up, so the refresh is recognised by a rising
        // write count and not by the list's content.
        const int groupWrites = m_state.groups.groupWrites;
        // Both choices fall within the same quiet period, so "Auto" is replaced by "us-03" and
        // never reaches the core.
        m_link.controller().changeProxyDebounce(QStringLiteral("Proxy"), QStringLiteral("Auto"));
        m_link.controller().changeProxyDebounce(QStringLiteral("Proxy"), QStringLiteral("us-03"));
        // Stores the choice in the profile. This is separate from the debounced message to the
        // core and is done at once.
        test::await(
            m_link.controller().updateCurrentSelectedMap(QStringLiteral("Proxy"), QStringLiteral("us-03")));
        QVERIFY(test::waitUntil([&] { return m_state.groups.groupWrites > groupWrites; }, 5000));
        QCOMPARE(methodsSince(before), (QStringList{"changeProxy", "closeConnections", "getProxies"}));
        // The request at index before is the first one after the set-up, here changeProxy. Its
        // data is JSON text within a string, hence the unwrapping and the parsing.
        QCOMPARE(parseJson(text(requests()[before].at("data"))),
                 parseJson(test::q("{'group-name':'Proxy','proxy-name':'us-03'}")));
        QCOMPARE(getGroup(m_state.groups.groupList, QStringLiteral("Proxy"))->now, QStringLiteral("us-03"));
        QCOMPARE(m_state.stored.profile->selectedMap.value(QStringLiteral("Proxy")), QStringLiteral("us-03"));
        QCOMPARE(m_state.stored.putProfiles.size(), 1);
        // Stored already: not written again.
        test::await(
            m_link.controller().updateCurrentSelectedMap(QStringLiteral("Proxy"), QStringLiteral("us-03")));
        QCOMPARE(m_state.stored.putProfiles.size(), 1);
    }

    // One direct push of the new mode, the connections closed, and GLOBAL pointed at the main selector.
    void switchingToGlobalMode() {
        startCore();
        useProfile();
        test::await(m_link.controller().applyProfile(true));
        const qsizetype before = methods().size();
        // changeMode() has to cancel this pending push; if it stayed, a second updateConfig would
        // turn up in the record.
        m_link.controller().updateConfigDebounce(); // scheduled by the settings change, then dropped
        m_link.controller().changeMode(Mode::global);
        QCOMPARE(m_state.settings.patch.mode, Mode::global);
        const int groupWrites = m_state.groups.groupWrites;
        // The refresh of the groups ends the chain, so once they are written the five requests
        // below are complete.
        QVERIFY(test::waitUntil([&] { return m_state.groups.groupWrites > groupWrites; }, 5000));
        // Connections are closed twice, after the new mode and again after GLOBAL has been given
        // its proxy, but the groups are fetched only once, at the end.
        QCOMPARE(methodsSince(before), (QStringList{"updateConfig", "closeConnections", "changeProxy",
                                                    "closeConnections", "getProxies"}));
        QCOMPARE(m_state.stored.profile->selectedMap.value(QStringLiteral("GLOBAL")),
                 QStringLiteral("Proxy"));
        QCOMPARE(m_state.stored.profile->currentGroupName, QStringLiteral("Proxy"));
    }

    void delayTest() {
        startCore();
        useProfile();
        test::await(m_link.controller().applyProfile(true));
        const qsizetype before = methods().size();
        const Delay delay = test::await(
            m_link.core().getDelay(QStringLiteral("http://127.0.0.1/t"), QStringLiteral("hk-01")));
        QCOMPARE(delay.name, QStringLiteral("hk-01"));
        // A missing value counts as 0 and so fails the check like a delay of 0 would.
        QVERIFY(delay.value.value_or(0) > 0);
        QCOMPARE(methodsSince(before), QStringList{"asyncTestDelay"});
    }

    // Switching TUN on when the core first needs its rights: the set-up that asked ends quietly (groups
    // and providers still refreshed from the restarted core), and the restart's own forced set-up follows.
    void tunRightsGrantedRestartTheCoreOnce() {
        // The first call reports success, which makes the controller restart the core. Later calls
        // report none, so the set-up after the restart goes on with the rights it has and does not
        // cause another restart.
        struct GrantOnce : CoreAuthorizer {
            int asked = 0;
            QCoro::Task<AuthorizeCode> authorizeCore() override {
                co_return ++asked == 1 ? AuthorizeCode::success : AuthorizeCode::none;
            }
        } authorizer;
        startCore();
        m_link.controller().setCoreAuthorizer(&authorizer);
        m_state.settings.patch.tun.enable = true;
        test::await(m_link.controller().applyProfile(true), 30000);
        QVERIFY(m_state.coreRun.statuses.contains(CoreStatus::disconnected));
        // The restart's set-up waited behind the one that asked.
        QVERIFY(test::waitUntil([&] { return methodsSince(2).size() >= 7; }, 10000));
        // The core records a request before the controller has dealt with the reply, so the
        // resulting state needs a wait of its own. Two group writes belong to two refreshes, but
        // only the set-up that reached setupConfig raises checkIpNum.
        QVERIFY(test::waitUntil(
            [&] { return m_state.coreRun.checkIpNum == 1 && m_state.groups.groupWrites == 2; }));
        // Asked once per set-up: by the one that led to the restart and by the one that followed
        // it.
        QCOMPARE(authorizer.asked, 2);
        QVERIFY(m_state.coreRun.realTun);
        // Seven requests: two to initialise the restarted core, two for the refresh that closes
        // the first set-up, and three for the restart's own. The first set-up sends no
        // setupConfig.
        QCOMPARE(methodsSince(2), (QStringList{"getIsInit", "initClash", "getProxies", "getExternalProviders",
                                               "setupConfig", "getProxies", "getExternalProviders"}));
        QVERIFY(m_bridge.notices.isEmpty());
    }

    void startAtInitAndStopDriveListenerAndLoop() {
        startCore();
        useProfile();
        // Starting at init takes the path that clears needInitStatus.
        test::await(m_link.controller().updateStatus(true, true), 30000);
        QVERIFY(!globalState().needInitStatus);
        // The loop begins once the configuration is sent: run time and traffic tick.
        QVERIFY(test::waitUntil([&] { return methods().count(QStringLiteral("getTraffic")) >= 2; }, 10000));
        QVERIFY(methods().indexOf(QStringLiteral("setupConfig")) >= 0);
        QVERIFY(methods().indexOf(QStringLiteral("startListener")) >= 0);
        QVERIFY(m_state.records.runTime.has_value());
        QVERIFY(!m_state.records.traffics.isEmpty());
        // Taken while running, because the set-up has already raised it; stopping must add exactly
        // one.
        const int checks = m_state.coreRun.checkIpNum;

        test::await(m_link.controller().updateStatus(false));
        QVERIFY(methods().contains(QStringLiteral("stopListener")));
        QVERIFY(!m_state.records.runTime.has_value());
        QVERIFY(m_state.records.traffics.isEmpty());
        QCOMPARE(m_state.records.totalTraffic, Traffic{});
        QCOMPARE(m_state.coreRun.checkIpNum, checks + 1);
        // Stopped: no further pass asks for traffic.
        const qsizetype asked = methods().count(QStringLiteral("getTraffic"));
        // A fixed wait, since the absence of further requests gives no event to wait for.
        QTest::qWait(1500);
        QCOMPARE(methods().count(QStringLiteral("getTraffic")), asked);
        // init() does not reset this global flag, so it is put back by hand for the tests that
        // follow.
        globalState().needInitStatus = true;
    }

    void restartWhileStoppedAppliesWithForce() {
        startCore();
        useProfile();
        test::await(m_link.controller().restartCore(), 20000);
        // Only the first two requests are compared, because the forced set-up goes on adding more
        // while the test looks.
        QCOMPARE(methodsSince(2).mid(0, 2), (QStringList{"getIsInit", "initClash"}));
        // Providers were empty after init(), so filled ones mean that the set-up has gone through.
        QVERIFY(test::waitUntil([&] { return !m_state.groups.providers.isEmpty(); }));
        // The proxy was not started before the restart, so the restart must not start the listener
        // either.
        QVERIFY(!methods().contains(QStringLiteral("startListener")));
    }
};

QTEST_GUILESS_MAIN(TestSetupApply)
#include "tst_setup_apply.moc"
