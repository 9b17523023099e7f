// The control layer end to end, headless: the stand-in core started by the test in a temporary home, the
// composition that start-up builds, a subscription downloaded from a local server through the profile
// operations, applied, started and stopped. What the core received is read from its record file.

#include "controller/global_state.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "models/log.h"
#include "net/nelmo_http_overrides.h"
#include "net/request.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "support/built_programs.h"
#include "support/fake_interface_bridge.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/http_stub.h"
#include "support/log_capture.h"
#include "support/standin_composition.h"
#include "support/standin_link.h"
#include "support/standin_record.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFileInfo>
#include <QHttpServerResponse>
#include <QTest>

using namespace nelmo;

namespace {

using test::readFile;
using test::waitUntil;

bool hasGroup(const QList<Group>& groups, const QString& name) {
    return std::any_of(groups.begin(), groups.end(), [&](const Group& g) { return g.name == name; });
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    // First: the home, the database and the paths of the process all lie in it.
    test::TempHome m_home;
    std::shared_ptr<test::HttpStub> m_server;
    std::shared_ptr<Database> m_database;
    test::StandinLink m_link;
    std::shared_ptr<AppComposition> m_app;
    test::FakeInterfaceBridge m_bridge;
    QObject m_view;
    quint16 m_mixedPort = 0;
    int m_subscriptionDownloads = 0;
    // The User-Agent of the last subscription download.
    QByteArray m_subscriptionAgent;
    // The user's global User-Agent in the configuration the application starts with.
    std::optional<QString> m_globalUa;
    // The profiles stored before the application starts.
    QList<Profile> m_storedProfiles;

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }

    QStringList methods() const { return test::recordedMethods(recordPath()); }
    Store& store() { return m_app->store(); }

    // What start-up does before the first frame and in the start sequence: the store from the first
    // state, the configuration and the stored profiles, the controller attached, the core connected and
    // initialised, the current profile applied without starting, then the application counts as
    // initialised.
    void startApplication() {
        compose();
        test::await(m_app->attach(&m_view));
        test::await(m_link.controller().connectCore(), 20000);
        test::await(m_link.controller().initCore());
        test::await(m_link.controller().applyProfile(true));
        store().initProvider.set(true);
        QCOMPARE(store().coreStatusProvider.value(), CoreStatus::connected);
    }
    // Before the first frame: the link, the store from the first state, the configuration and the
    // stored profiles.
    void compose() {
        qputenv("NELMO_STANDIN_RECORD", recordPath().toUtf8());
        m_link.create();
        test::await(m_database->profilesDao().setAll(m_storedProfiles));

        Config config;
        config.patchClashConfig.mixedPort = m_mixedPort;
        config.patchClashConfig.globalUa = m_globalUa;
        // Nothing in this test may reach the public IP services: the composition checks no IP.
        m_app = test::composeOverStandin(m_link, config,
                                         [database = m_database]() -> Database& { return *database; });
        test::await(m_app->loadStoredProfiles());
    }

    // The add-a-subscription path: downloaded and checked by the core, stored, and as the first profile
    // made current, which sets it up through the core manager.
    Profile addSubscription() {
        const Profile subscription = Profile::normal(m_server->url(QStringLiteral("/sub")).toString());
        test::await(m_app->profiles().updateProfile(subscription, true));
        const QList<Profile> stored = store().profilesProvider.value();
        if (stored.size() != 1) {
            return {};
        }
        m_app->profiles().putProfile(stored.first());
        return stored.first();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::standinCoreBuilt()) {
            QSKIP("the stand-in core is not built");
        }
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
    }
    void init() {
        // Each case starts from an empty home: no stored profile, file or configuration.
        QFile::remove(recordPath());
        QFile::remove(AppPath::instance().databasePath());
        QFile::remove(AppPath::instance().configFilePath());
        QDir(AppPath::instance().profilesPath()).removeRecursively();
        globalState().lastSetupState.reset();
        globalState().interfaceBridge = &m_bridge;
        m_bridge.notices.clear();
        m_subscriptionDownloads = 0;
        m_subscriptionAgent.clear();
        m_globalUa.reset();
        m_storedProfiles.clear();
        m_mixedPort = test::freePort();
        m_server = std::make_shared<test::HttpStub>();
        m_server->route(QStringLiteral("/sub"), [this](const QHttpServerRequest& request) {
            ++m_subscriptionDownloads;
            m_subscriptionAgent = request.value("User-Agent");
            QHttpServerResponse response(readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")));
            response.addHeader("Content-Disposition", "attachment; filename=office.yaml");
            return response;
        });
        m_server->route(QStringLiteral("/page"), [] { return QHttpServerResponse(QByteArray(4096, 'x')); });
        m_database = std::make_shared<Database>(AppPath::instance().databasePath());
    }
    void cleanup() {
        globalState().interfaceBridge = nullptr;
        // The update loop is process-wide: a case that failed while started must not leave it running.
        globalState().stopUpdateTasks();
        globalState().startTime.reset();
        // The database takes its jobs in order: once this read is answered, the writes the case started
        // have landed, and the next case may remove the file.
        test::await(m_database->profilesDao().all().get());
        // Kept before the link's own objects, so that they go before them too.
        m_link.keepUntilEnd(std::move(m_app));
        m_link.keepUntilEnd(std::move(m_database));
        m_link.keepUntilEnd(std::move(m_server));
        m_link.retire();
    }

    void downloadApplyStartTrafficAndStop() {
        startApplication();

        // Downloaded, stored, current, set up: the groups of the downloaded profile are shown.
        const Profile profile = addSubscription();
        QCOMPARE(m_subscriptionDownloads, 1);
        QCOMPARE(profile.label, QStringLiteral("office.yaml"));
        QVERIFY(!store().isUpdatingProvider(QStringLiteral("profile_%1").arg(profile.id)).value());
        QCOMPARE(store().currentProfileIdProvider.value(), std::optional<qint64>(profile.id));
        QVERIFY(waitUntil([&] { return hasGroup(store().groupsProvider.value(), QStringLiteral("Proxy")); },
                          10000));
        QCOMPARE(globalState().lastSetupState->profileId, std::optional<qint64>(profile.id));
        QVERIFY(m_bridge.notices.isEmpty());

        // Started: the listener and the update loop; run time and traffic tick, downloads take the
        // mixed port.
        test::await(m_link.controller().updateStatus(true));
        QVERIFY(methods().contains(QStringLiteral("startListener")));
        QVERIFY(waitUntil([&] { return store().isStartProvider.value(); }));
        QCOMPARE(NelmoHttpOverrides::handleFindProxy(QUrl(QStringLiteral("http://localhost/"))),
                 QStringLiteral("PROXY localhost:%1").arg(m_mixedPort));
        QVERIFY(
            std::any_of(store().logsProvider.value().begin(), store().logsProvider.value().end(),
                        [](const Log& line) { return line.payload.endsWith(QStringLiteral("setup ===>")); }));
        const qint64 firstRunTime = *store().runTimeProvider.value();
        QVERIFY(waitUntil([&] { return store().runTimeProvider.value().value_or(0) > firstRunTime; }, 5000));

        QUrl page = m_server->url(QStringLiteral("/page"));
        page.setHost(QStringLiteral("localhost"));
        const HttpResponse response = test::await(Request::instance().getTextResponseForUrl(page.toString()));
        QCOMPARE(response.body.size(), 4096);

        // The proxied request reaches the requests state through the core's event, and its bytes the
        // traffic figures at the next passes.
        QVERIFY(waitUntil([&] { return !store().requestsProvider.value().isEmpty(); }));
        QCOMPARE(store().requestsProvider.value()[0].metadata.host, QStringLiteral("localhost"));
        QVERIFY(
            waitUntil([&] { return store().totalTrafficProvider.value().down.toDouble() >= 4096; }, 5000));
        QVERIFY(waitUntil([&] { return store().trafficsProvider.value().size() >= 2; }, 5000));

        // Stopped: the listener is stopped, the run time and the traffic are cleared, and requests go
        // direct again.
        test::await(m_link.controller().updateStatus(false));
        QVERIFY(methods().contains(QStringLiteral("stopListener")));
        QVERIFY(!store().isStartProvider.value());
        QVERIFY(store().trafficsProvider.value().isEmpty());
        QCOMPARE(NelmoHttpOverrides::handleFindProxy(QUrl(QStringLiteral("http://localhost/"))),
                 QStringLiteral("DIRECT"));
        QVERIFY(m_bridge.notices.isEmpty());
    }

    // A subscription is downloaded with the user's global User-Agent when one is set and not blank, else
    // with the application's own, which carries this build's version.
    void subscriptionDownloadSendsTheUserAgent_data() {
        QTest::addColumn<std::optional<QString>>("globalUa");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray own = "NELMO/v" NELMO_VERSION " clash-verge Platform/linux";
        QTest::newRow("the user's") << std::optional<QString>(QStringLiteral("MyClient/2.0"))
                                    << QByteArray("MyClient/2.0");
        QTest::newRow("none set") << std::optional<QString>() << own;
        QTest::newRow("blank") << std::optional<QString>(QStringLiteral("  ")) << own;
    }
    void subscriptionDownloadSendsTheUserAgent() {
        QFETCH(std::optional<QString>, globalUa);
        QFETCH(QByteArray, expected);
        m_globalUa = globalUa;
        startApplication();
        const Profile profile = addSubscription();
        QCOMPARE(m_subscriptionDownloads, 1);
        QCOMPARE(m_subscriptionAgent, expected);
        // The new current profile's set-up ends within the case.
        QVERIFY(waitUntil([&] { return hasGroup(store().groupsProvider.value(), QStringLiteral("Proxy")); },
                          10000));
        QVERIFY(waitUntil([&] { return globalState().lastSetupState->profileId == profile.id; }));
    }

    // Before the controller is attached the current profile's set-up inputs and changed live settings
    // may already arrive: nothing is set up or sent yet, and nothing fails.
    void nothingIsSetUpBeforeAttaching() {
        Profile stored = Profile::normal({});
        m_storedProfiles = {stored};
        compose();
        test::LogCapture log;
        store().currentProfileIdProvider.set(stored.id);
        Subscription watching = store().currentSetupStateProvider.listen([](const auto&) {});
        QVERIFY(waitUntil([&] { return store().currentSetupStateProvider.value().has_value(); }));
        ClashConfig patch = store().patchClashConfigProvider.value();
        patch.mixedPort = test::freePort();
        store().patchClashConfigProvider.set(patch);
        // Past the quiet time of the live settings' push.
        waitUntil([] { return false; }, 800);
        QVERIFY(!m_link.controller().isAttached());
        QVERIFY(std::none_of(log.logs.begin(), log.logs.end(),
                             [](const Log& line) { return line.logLevel == LogLevel::warning; }));
        QCOMPARE(globalState().lastSetupState, std::nullopt);
        QVERIFY(!methods().contains(QStringLiteral("setupConfig")));
    }

    // A stored subscription that is due is downloaded again once the application has attached (the core
    // checks it as soon as it is connected); one updated within its interval is not.
    void dueSubscriptionsAreUpdatedAtAttach() {
        Profile due = Profile::normal(m_server->url(QStringLiteral("/sub")).toString());
        Profile fresh = Profile::normal(m_server->url(QStringLiteral("/sub")).toString());
        fresh.lastUpdateDate = DateTime::now();
        m_storedProfiles = {due, fresh};
        startApplication();

        QVERIFY(
            waitUntil([&] { return store().profilesProvider.value().value(0).lastUpdateDate.has_value(); }));
        QCOMPARE(m_subscriptionDownloads, 1);
        QCOMPARE(store().profilesProvider.value()[0].label, QStringLiteral("office.yaml"));
        QVERIFY(QFileInfo::exists(AppPath::instance().getProfilePath(QString::number(due.id))));
        QVERIFY(!QFileInfo::exists(AppPath::instance().getProfilePath(QString::number(fresh.id))));
    }

    // Switching to another profile sets the core up once, with the new profile (its set-up inputs are
    // still being read when the switch is made).
    void switchingProfilesSetsUpOnce() {
        startApplication();
        const Profile first = addSubscription();
        QVERIFY(waitUntil([&] { return hasGroup(store().groupsProvider.value(), QStringLiteral("Proxy")); },
                          10000));
        test::await(m_app->profiles().updateProfile(
            Profile::normal(m_server->url(QStringLiteral("/sub")).toString()), false));
        const QList<Profile> stored = store().profilesProvider.value();
        QCOMPARE(stored.size(), 2);
        const qint64 second = stored[0].id == first.id ? stored[1].id : stored[0].id;
        QVERIFY(waitUntil([&] { return globalState().lastSetupState->profileId == first.id; }));
        const auto setups = [&] { return methods().count(QStringLiteral("setupConfig")); };
        const qsizetype before = setups();

        store().currentProfileIdProvider.set(second);
        QVERIFY(waitUntil([&] { return globalState().lastSetupState->profileId == second; }, 10000));
        // Past the time a second set-up would take to be sent.
        waitUntil([] { return false; }, 1000);
        QCOMPARE(setups(), before + 1);
        QVERIFY(m_bridge.notices.isEmpty());
    }

    // Deleting the only profile removes its file, asks the core to delete its providers and stops the
    // proxy.
    void deletingTheLastProfileStopsTheProxy() {
        startApplication();
        const Profile profile = addSubscription();
        QVERIFY(waitUntil([&] { return hasGroup(store().groupsProvider.value(), QStringLiteral("Proxy")); },
                          10000));
        test::await(m_link.controller().updateStatus(true));
        QVERIFY(waitUntil([&] { return store().isStartProvider.value(); }));

        m_app->profiles().deleteProfile(profile.id);

        QVERIFY(store().profilesProvider.value().isEmpty());
        QCOMPARE(store().currentProfileIdProvider.value(), std::optional<qint64>());
        QVERIFY(waitUntil([&] { return methods().contains(QStringLiteral("stopListener")); }));
        QVERIFY(waitUntil([&] { return methods().contains(QStringLiteral("deleteFile")); }));
        QVERIFY(!QFileInfo::exists(AppPath::instance().getProfilePath(QString::number(profile.id))));
        QVERIFY(waitUntil([&] { return !store().isStartProvider.value(); }));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
