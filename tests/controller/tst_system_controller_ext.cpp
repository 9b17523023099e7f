// The controller's system, store and back-block operations over a fake state, window and exit.

#include "storage/app_path.h"
#include "support/controller_world.h"
#include "support/fake_core_run_access.h"
#include "support/fake_settings_access.h"
#include "support/fake_system_host.h"
#include "support/fake_view_access.h"
#include "support/file_contents.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// An empty file under the home folder, created with its folders.
bool writeHomeFile(const QString& relative) {
    // The name is taken relative to the home folder AppPath reports, so a fixture file lands in
    // the same tree that the expected paths of the clearing test are built from.
    return test::writeFile(QDir(AppPath::instance().homeDirPath()).filePath(relative), {});
}

} // namespace

// The controller reaches the fakes below through plain pointers, so a test sets fields of a fake,
// calls the controller and reads the same fake back. Nothing is shared between tests but the home
// folder and the objects' addresses, as init renews every fake and the world.
class TestSystemControllerExt : public QObject {
    Q_OBJECT

    // First: every path of the process lies in it.
    test::TempHome m_home;
    // Rebuilt for each test, since its constructor takes the paths of the preferences file and the
    // database.
    std::unique_ptr<test::FakeSystemHost> m_host;
    test::FakeSettingsAccess m_settings;
    test::FakeCoreRunAccess m_coreRun;
    test::FakeViewAccess m_viewState;
    // An optional, so that the world can be built late in init and ended early in cleanup. It is
    // declared last, so it is also destroyed before the fakes its controller points to.
    std::optional<test::ControllerWorld> m_world;

    QString preferencesPath() const { return m_home.filePath(QStringLiteral("shared_preferences.json")); }

private Q_SLOTS:
    // The preferences file is removed before the host is made, so no test begins with a
    // configuration saved by an earlier one. The fakes are assigned in place rather than replaced,
    // and only then does the world take their addresses.
    void init() {
        QFile::remove(preferencesPath());
        m_host =
            std::make_unique<test::FakeSystemHost>(preferencesPath(), AppPath::instance().databasePath());
        m_settings = test::FakeSettingsAccess();
        m_coreRun = test::FakeCoreRunAccess();
        m_viewState = test::FakeViewAccess();
        m_world.emplace(ControllerState{.settings = &m_settings, .coreRun = &m_coreRun, .view = &m_viewState},
                        test::ControllerWorld::Clock::virtualTime);
        m_world->controller.setSystemHost(m_host.get());
    }
    // The world goes first because its controller was given a raw pointer to the host.
    void cleanup() {
        m_world.reset();
        m_host.reset();
    }

    // The tray column matters only with minimise on exit: without a tray a hidden window could not
    // stand in for an exit, so that row expects one exit. A block wins over both outcomes.
    void closeRequest_data() {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("minimizeOnExit");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<int>("exits");
        QTest::addColumn<bool>("savedAndHidden");
        QTest::newRow("exits") << false << false << true << 1 << false;
        QTest::newRow("minimise on exit: saved and hidden") << false << true << true << 0 << true;
        QTest::newRow("minimise on exit without a tray: exits") << false << true << false << 1 << false;
        QTest::newRow("blocked: nothing") << true << false << true << 0 << false;
        QTest::newRow("blocked with minimise on exit: nothing") << true << true << true << 0 << false;
    }
    void closeRequest() {
        QFETCH(bool, blocked);
        QFETCH(bool, minimizeOnExit);
        QFETCH(bool, tray);
        QFETCH(int, exits);
        QFETCH(bool, savedAndHidden);
        m_host->tray = tray;
        m_host->windowControl.visible = true;
        m_settings.setting.minimizeOnExit = minimizeOnExit;
        // The flag stands both in the single setting and in the whole configuration of the fake,
        // so both are set and the outcome does not depend on which one is read.
        m_settings.wholeConfig.appSettingProps.minimizeOnExit = minimizeOnExit;
        if (blocked) {
            m_world->controller.backBlock();
        }
        test::await(m_world->controller.handleBackOrExit());
        QCOMPARE(m_host->exits, exits);
        QCOMPARE(m_host->windowControl.visible, !savedAndHidden);
        // init removed the file, so a configuration is found here only if this close request saved
        // it. That is expected in just the row that also hides the window.
        m_host->reopenPreferences();
        QCOMPARE(m_host->preferences().getConfigMap().has_value(), savedAndHidden);
    }

    // Each toggle is checked twice: the field must have flipped, and with that field put back the
    // whole structure must equal its earlier copy. A toggle that touched a second field would fail
    // the second comparison.
    void togglesChangeOneFieldEach() {
        // The device name and route flag are set beforehand so that a toggle which rebuilt the
        // tunnel settings, instead of flipping one field, would lose them and fail the final
        // comparison.
        m_settings.patch.tun.device = QStringLiteral("utun9");
        m_settings.patch.tun.autoRoute = false;
        const ClashConfig before = m_settings.patch;
        m_world->controller.updateTun();
        QVERIFY(m_settings.patch.tun.enable != before.tun.enable);
        // A second toggle does the putting back here, so the comparison also shows that two calls
        // cancel out.
        m_world->controller.updateTun();
        QCOMPARE(m_settings.patch, before);

        const AppSettingProps setting = m_settings.setting;
        m_world->controller.updateAutoLaunch();
        QCOMPARE(m_settings.setting.autoLaunch, !setting.autoLaunch);
        m_settings.setting.autoLaunch = setting.autoLaunch;
        QCOMPARE(m_settings.setting, setting);

        const NetworkProps network = m_settings.network;
        m_world->controller.updateSystemProxy();
        QCOMPARE(m_settings.network.systemProxy, !network.systemProxy);
        m_settings.network.systemProxy = network.systemProxy;
        QCOMPARE(m_settings.network, network);
    }

    void visibilityToggles() {
        m_host->windowControl.visible = true;
        m_world->controller.updateVisible();
        QVERIFY(!m_host->windowControl.visible);
        m_world->controller.updateVisible();
        QVERIFY(m_host->windowControl.visible);
        // Without a window the third call must do nothing. The sum stays at 2, one hide and one
        // show from the calls above.
        m_host->hasWindow = false;
        m_world->controller.updateVisible();
        QCOMPARE(m_host->windowControl.shows + m_host->windowControl.hides, 2);
    }

    void viewSizeAndBrightnessWaitForTheNextFrame() {
        m_world->controller.updateViewSize(Size{1000, 640});
        m_world->controller.updateBrightness();
        QVERIFY(!m_viewState.viewSize);
        QVERIFY(!m_viewState.brightness);
        // Advancing by zero runs what is already due without moving the clock, which tells a
        // deferred update from one made during the call itself.
        m_world->time->advance(0ms);
        QCOMPARE(m_viewState.viewSize, std::optional(Size{1000, 640}));
        QCOMPARE(m_viewState.brightness, std::optional(Brightness::dark));
    }

    void localAddressSettlesFor300Milliseconds() {
        // The task is kept and awaited only after the clock has moved, because its wait ends only
        // when the test advances the time. The empty address is reported at once, before that
        // wait; at 299 ms it is still the sole entry, and the last millisecond brings the real
        // one.
        auto updating = m_world->controller.updateLocalIp();
        QCOMPARE(m_coreRun.localIps, QList<std::optional<QString>>{std::nullopt});
        m_world->time->advance(299ms);
        QCOMPARE(m_coreRun.localIps.size(), 1);
        m_world->time->advance(1ms);
        test::await(std::move(updating));
        QCOMPARE(m_coreRun.localIps.last(), std::optional(QStringLiteral("192.168.1.20")));
    }

    // Ten requests come 100 ms apart, so each one arrives before the wait of the previous one is
    // over and starts it again. After a full second nothing is on disk; a further 500 ms without
    // requests lets the save happen.
    void aBurstOfSaveRequestsSavesTheLastConfigurationOnce() {
        for (int port = 7000; port < 7010; ++port) {
            m_settings.wholeConfig.patchClashConfig.mixedPort = port;
            m_world->controller.savePreferencesDebounce();
            m_world->time->advance(100ms);
        }
        QVERIFY(!QFile::exists(preferencesPath()));
        m_world->time->advance(500ms);
        m_host->reopenPreferences();
        const std::optional<json::object> saved = m_host->preferences().getConfigMap();
        QVERIFY(saved);
        // 7009 is the port of the last round. A save that kept the configuration of the first
        // request would hold 7000.
        QCOMPARE(saved->at("patchClashConfig").as_object().at("mixed-port").to_number<int>(), 7009);
    }

    void clearingDeletesAllStoredDataThroughTheCoreAndExits() {
        // The deletions go through the core link, so an answer is scripted for them before the
        // clearing begins.
        m_world->link.reply(ActionMethod::deleteFile, json::string());
        m_host->preferences().saveConfig(Config{});
        // The query puts the database to use, so the clearing has to delete it after it has been
        // opened.
        test::await(m_host->database().profilesDao().all().get());
        // One file for each kind of stored data. The profile and config.yaml are expected to be
        // deleted by their own paths, while the provider file and the script go with their root
        // folders, which makes four requests.
        QVERIFY(writeHomeFile(QStringLiteral("profiles/1.yaml")));
        QVERIFY(writeHomeFile(QStringLiteral("profiles/providers/1/proxies/abc")));
        QVERIFY(writeHomeFile(QStringLiteral("scripts/2.js")));
        QVERIFY(writeHomeFile(QStringLiteral("config.yaml")));
        test::await(m_world->controller.handleClear());
        QVERIFY(!QFile::exists(AppPath::instance().databasePath()));
        QStringList deleted;
        for (const test::SentAction& action : m_world->link.sent) {
            QCOMPARE(action.method, ActionMethod::deleteFile);
            deleted.append(QString::fromUtf8(action.data.as_string().c_str()));
        }
        // Both lists are sorted because the order of the deletions is not part of what is checked;
        // a missing, extra or repeated path still fails.
        deleted.sort();
        QStringList expected{AppPath::instance().getProfilePath(QStringLiteral("1")),
                             AppPath::instance().getProvidersRootPath(), AppPath::instance().scriptsDirPath(),
                             AppPath::instance().configFilePath()};
        expected.sort();
        QCOMPARE(deleted, expected);
        QCOMPARE(m_host->sessionsForgotten, 1);
        m_host->reopenPreferences();
        QVERIFY(!m_host->preferences().getConfigMap());
        // The mark of the forgotten session outlives the clearing, or a keyring copy would sign in again.
        QVERIFY(m_host->preferences().isAirportSignedOut());
        QCOMPARE(m_host->exits, 1);
    }

    // The exit is the clearing's last step: its failure is the clearing's, not lost.
    void clearingEndsWithTheFailureOfItsExit() {
        m_world->link.reply(ActionMethod::deleteFile, json::string());
        m_host->exitFailure = QStringLiteral("the window would not close");
        // The failure must come out of the awaited clearing as an exception. The count of 1 shows
        // that the exit was attempted once and not tried again.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(m_world->controller.handleClear()));
        QCOMPARE(m_host->exits, 1);
    }
};

QTEST_GUILESS_MAIN(TestSystemControllerExt)
#include "tst_system_controller_ext.moc"
