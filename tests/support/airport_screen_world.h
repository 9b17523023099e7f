#pragma once

// The airport's home and account screens over a running application of their own: the stand-in panel
// with its demo accounts and the panel client over it in a temporary home, the stand-in core started
// through the composition start-up builds, the current profile from the test data applied, and the
// account's quota and sign-out writing into the application's profiles. The screens' QML is loaded
// offscreen in a window with an overlay host. The test's own temporary home must be made, and the
// application's paths resolved in it, before the first world. The link to the core belongs to the test:
// work a world leaves under way (a mode change waiting for the core's answer) may resume after the world
// is gone, and the controller it returns to must still be there, as it is for the whole run of the
// application.

#include "airport/airport_profile_sync.h"
#include "airport/airport_profiles_host.h"
#include "airport/airport_quota.h"
#include "controller/global_state.h"
#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "support/fake_interface_bridge.h"
#include "support/free_port.h"
#include "support/panel_client_world.h"
#include "support/standin_composition.h"
#include "support/standin_link.h"
#include "support/standin_panel.h"
#include "support/stored_home.h"
#include "support/wait.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/proxies/proxies_screen.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

void qml_register_types_Nelmo();

namespace nelmo::test {

// The application's profiles as the airport's operations reach them.
class StoreAirportHost final : public AirportProfilesHost {
public:
    explicit StoreAirportHost(AppComposition& app)
        : m_app(app) {}

    QList<Profile> profiles() const override { return m_app.store().profilesProvider.value(); }
    std::optional<qint64> currentProfileId() const override {
        return m_app.store().currentProfileIdProvider.value();
    }
    void setCurrentProfileId(qint64 id) override { m_app.store().currentProfileIdProvider.set(id); }
    void putProfile(const Profile& profile) override { m_app.profiles().putProfile(profile); }
    void storeProfile(const Profile& profile) override { m_app.store().profilesProvider.put(profile); }
    void deleteProfile(qint64 id) override { m_app.profiles().deleteProfile(id); }
    QCoro::Task<void> updateProfile(Profile, bool) override { co_return; }
    QCoro::Task<std::optional<Profile>> addProfile(Profile) override { co_return std::nullopt; }
    void applyProfileDebounce(bool) override {}
    void showMessage(const QString& text) override { messages.append(text); }
    void showFailure(std::exception_ptr) override { messages.append(QStringLiteral("failure")); }
    void showUpdateDialog(const V2AppVersionInfo&) override {}

    QStringList messages;

private:
    AppComposition& m_app;
};

class AirportScreenWorld {
public:
    static constexpr qint64 profileId = 4242;

    // Once per process, before the first world: English texts, the application's paths in the test's
    // home, the module's types and the style.
    static void prepareProcess() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        AppPath::instance();
        qml_register_types_Nelmo();
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    // The small core profile the world's current profile is made of unless a test gives another.
    static QByteArray defaultProfile() {
        return readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml"));
    }

    // The application's home (AppPath's, which it keeps for the whole process) starts empty.
    explicit AirportScreenWorld(StandinLink& link, const QByteArray& profile = defaultProfile())
        : m_link(link) {
        emptyFolder(AppPath::instance().homeDirPath());
        qputenv("NELMO_STANDIN_RECORD", recordPath().toUtf8());
        Config config;
        config.patchClashConfig.mixedPort = freePort();
        QVERIFY(storeCurrentProfile(AppPath::instance().homeDirPath(), profileId, profile, config));
        m_database = std::make_shared<Database>(AppPath::instance().databasePath());
        m_link.create();
        m_app = test::composeOverStandin(m_link, config,
                                         [database = m_database]() -> Database& { return *database; });
        await(m_app->loadStoredProfiles());
        store().currentProfileIdProvider.set(profileId);
        // The desktop window's size: not the narrow layout.
        store().viewSizeProvider.set(Size{1280, 800});
        m_host = std::make_shared<StoreAirportHost>(*m_app);
        m_quota = std::make_shared<AirportQuota>(*m_host, client.api);
        m_sync = std::make_shared<AirportProfileSync>(*m_host, m_database->rulesDao(), client.preferences,
                                                      client.api, *m_quota);
        m_links = std::make_unique<AirportScreenLinks>(AirportScreenLinks{.store = store(),
                                                                          .actions = m_link.controller(),
                                                                          .feedback = globalState(),
                                                                          .quota = m_quota.get(),
                                                                          .sync = m_sync.get(),
                                                                          .bridge = client.bridge,
                                                                          .api = &client.api});
        AirportScreenLinks::install(m_links.get());
        // The home page holds the proxies beside it.
        m_proxiesLinks =
            std::make_unique<ProxiesLinks>(ProxiesLinks{.store = store(), .actions = m_link.controller()});
        ProxiesScreen::install(m_proxiesLinks.get());
        globalState().interfaceBridge = &interface;
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Localization::attach(m_engine);
    }
    ~AirportScreenWorld() {
        delete m_window;
        AirportScreenLinks::install(nullptr);
        ProxiesScreen::install(nullptr);
        globalState().interfaceBridge = nullptr;
        globalState().stopUpdateTasks();
        globalState().startTime.reset();
        await(m_database->profilesDao().all().get());
        m_link.keepUntilEnd(std::move(m_sync));
        m_link.keepUntilEnd(std::move(m_quota));
        m_link.keepUntilEnd(std::move(m_host));
        m_link.keepUntilEnd(std::move(m_app));
        m_link.keepUntilEnd(std::move(m_database));
        m_link.retire();
    }
    AirportScreenWorld(const AirportScreenWorld&) = delete;
    AirportScreenWorld& operator=(const AirportScreenWorld&) = delete;

    // What start-up does: the controller attached, the core connected and initialised, the current
    // profile applied without starting, then the application counts as initialised.
    void startApplication() {
        await(m_app->attach(&m_view));
        await(m_link.controller().connectCore(), 20000);
        await(m_link.controller().initCore());
        await(m_link.controller().applyProfile(true));
        store().initProvider.set(true);
    }

    // Signs the panel's account in: its session token becomes the stored one.
    void signIn(const QString& email) { client.api.session().setToken(panel.signIn(email)); }

    // The screen `type` of the module in a 1280 by 800 window with the overlay host, shown offscreen.
    QQuickItem* show(const QString& type) {
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQuick\nimport Nelmo\nWindow {\n width: 1280; height: 800\n"
                                         " Item { id: page; objectName: \"page\"; anchors.fill: parent\n"
                                         "  %1 { anchors.fill: parent } }\n"
                                         " OverlayHost { anchors.fill: parent; backdrop: page }\n}\n")
                              .arg(type)
                              .toUtf8(),
                          QUrl());
        m_window = qobject_cast<QQuickWindow*>(component.create());
        if (!m_window) {
            qWarning() << component.errors();
            return nullptr;
        }
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window)) {
            qWarning("the screen's window was never exposed");
            return nullptr;
        }
        return m_window->contentItem();
    }

    Store& store() { return m_app->store(); }
    AppController& controller() { return m_link.controller(); }
    QString recordPath() const { return client.home.filePath(QStringLiteral("record.jsonl")); }

    StandinPanelFixture panel;
    // The panel client's preferences and the core's record lie in a home of their own.
    PanelClientWorld client{QStringList{panel.base()}};
    FakeInterfaceBridge interface;

private:
    StandinLink& m_link;
    std::shared_ptr<Database> m_database;
    std::shared_ptr<AppComposition> m_app;
    std::shared_ptr<StoreAirportHost> m_host;
    std::shared_ptr<AirportQuota> m_quota;
    std::shared_ptr<AirportProfileSync> m_sync;
    std::unique_ptr<AirportScreenLinks> m_links;
    std::unique_ptr<ProxiesLinks> m_proxiesLinks;
    QObject m_view;
    QQmlEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace nelmo::test
