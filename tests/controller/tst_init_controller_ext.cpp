// The start sequence's first steps over a fake state, window and exit: the window's visibility, the
// core waiting for the shown window's first frame, and the offer to delete a preferences file that could
// not be read.

#include "desktop/render.h"
#include "l10n/app_localizations.h"
#include "support/controller_world.h"
#include "support/fake_core_run_access.h"
#include "support/fake_frames.h"
#include "support/fake_profiles_access.h"
#include "support/fake_settings_access.h"
#include "support/fake_system_host.h"
#include "support/fake_view_access.h"
#include "support/wait.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

// The fakes are members whose addresses stay the same, since the controller's state points at
// them; init() renews their values and builds a new world on top for each test.
class TestInitControllerExt : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Built by each test rather than in init(); the controller gets only a raw pointer, so
    // ownership stays here.
    std::unique_ptr<test::FakeSystemHost> m_host;
    test::FakeSettingsAccess m_settings;
    test::FakeCoreRunAccess m_coreRun;
    test::FakeProfilesAccess m_stored;
    test::FakeViewAccess m_viewState;
    // Optional, so that it can be rebuilt for each test and destroyed before the host it points
    // to.
    std::optional<test::ControllerWorld> m_world;

    QString preferencesPath() const { return m_dir.filePath(QStringLiteral("shared_preferences.json")); }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_settings = test::FakeSettingsAccess();
        m_coreRun = test::FakeCoreRunAccess();
        m_stored = test::FakeProfilesAccess();
        m_viewState = test::FakeViewAccess();
        // Starts as false so that the damaged-preferences test can show the core was never
        // initialized.
        m_coreRun.init = false;
        m_world.emplace(ControllerState{
            .settings = &m_settings, .coreRun = &m_coreRun, .profiles = &m_stored, .view = &m_viewState});
    }
    void cleanup() {
        // The world goes first because its controller still holds the pointer to the host.
        m_world.reset();
        m_host.reset();
    }

    // Starting the core's process would hold the window's first frame back.
    void theCoreIsConnectedAfterTheShownWindowsFirstFrame() {
        m_host =
            std::make_unique<test::FakeSystemHost>(preferencesPath(), m_dir.filePath(QStringLiteral("db")));
        m_world->controller.setSystemHost(m_host.get());
        test::FakeFrames frames;
        Render render(frames);
        installRender(&render);
        // Declared after render, so it runs first on leaving the test and the installed pointer is
        // cleared before render is destroyed.
        const auto uninstall = qScopeGuard([] { installRender(nullptr); });

        // Runs until it has to wait for the frame, so the window is already visible and no core
        // status has been set when control returns here.
        auto starting = m_world->controller.init();

        QVERIFY(m_host->windowControl.visible);
        QVERIFY(m_coreRun.statuses.isEmpty());
        QCOMPARE(frames.waiting.size(), 1);
        // Plays the first frame: the waiting callback is taken off the list and called, and the
        // core moves to connecting before the call returns.
        frames.waiting.takeFirst()();
        // value(0) gives a default status for an empty list, so a missing change fails the
        // comparison instead of reading out of range.
        QCOMPARE(m_coreRun.statuses.value(0), CoreStatus::connecting);
        test::await(std::move(starting));
    }

    void damagedPreferencesAreOfferedForDeletionThenTheApplicationQuits_data() {
        QTest::addColumn<bool>("silentLaunch");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("confirmed: deleted") << false << std::optional(true) << true;
        QTest::newRow("cancelled: kept") << false << std::optional(false) << false;
        // An empty answer stands for a dismissed dialog. The question is asked even though the
        // window stays hidden.
        QTest::newRow("dismissed, hidden at start: kept") << true << std::optional<bool>() << false;
    }
    void damagedPreferencesAreOfferedForDeletionThenTheApplicationQuits() {
        QFETCH(bool, silentLaunch);
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, deleted);
        QFile damaged(preferencesPath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A lone opening brace is incomplete JSON, so the file exists but cannot be parsed.
        damaged.write("{");
        damaged.close();
        m_host =
            std::make_unique<test::FakeSystemHost>(preferencesPath(), m_dir.filePath(QStringLiteral("db")));
        m_world->controller.setSystemHost(m_host.get());
        m_settings.setting.silentLaunch = silentLaunch;
        // Set before init() runs, because the question is put and answered within that call.
        m_world->bridge.answer = answer;

        test::await(m_world->controller.init());

        QCOMPARE(m_host->windowControl.visible, !silentLaunch);
        QCOMPARE(m_world->bridge.messages.size(), 1);
        QCOMPARE(m_world->bridge.messages[0].text,
                 QStringLiteral("The cache is corrupt. Do you want to clear it?"));
        QCOMPARE(m_world->bridge.messages[0].title, QStringLiteral("Notice"));
        QVERIFY(m_world->bridge.messages[0].cancelable);
        // Only an explicit yes deletes the file; refusing and dismissing both keep it.
        QCOMPARE(QFile::exists(preferencesPath()), !deleted);
        // The application quits once whatever the answer. The start ends there: nothing was sent
        // over the link and the core is still uninitialized.
        QCOMPARE(m_host->exits, 1);
        QVERIFY(m_world->link.sent.isEmpty());
        QVERIFY(!m_coreRun.init);
    }
};

QTEST_GUILESS_MAIN(TestInitControllerExt)
#include "tst_init_controller_ext.moc"
