// The proxies screen's Quick Tests (tests/ui/proxies/quick) over the running application's state: the
// stand-in core started in a temporary home with a profile of several groups (one nested in another,
// one chosen by the core, one named by region), the composition that start-up builds, and the proxies
// screen installed as the application installs it. `ProxiesWorld` lets the tests switch pages and the
// style and read what the core received.

#include "controller/global_state.h"
#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "support/fake_interface_bridge.h"
#include "support/standin_composition.h"
#include "support/standin_link.h"
#include "support/standin_record.h"
#include "support/temp_home.h"
#include "support/wait.h"
#include "ui/proxies/proxies_screen.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr qint64 kProfileId = 7;

// Groups Proxy (holding the group Inner), Inner, Auto (chosen by the core) and Regions.
const char* const kProfileFile = NELMO_TEST_DATA_DIR "/proxies/groups.yaml";

} // namespace

// What the tests reach of the world besides the screen.
class ProxiesWorld : public QObject {
    Q_OBJECT

public:
    ProxiesWorld(Store& store, AppController& controller, QString recordPath)
        : m_store(store)
        , m_controller(controller)
        , m_recordPath(std::move(recordPath)) {}

    Q_INVOKABLE void useListStyle(bool list) {
        m_store.proxiesStyleSettingProvider.update(
            [list](ProxiesStyleProps props) -> std::optional<ProxiesStyleProps> {
                props.type = list ? ProxiesType::list : ProxiesType::tab;
                return props;
            });
    }
    // A page by its stored name ("dashboard", "account").
    Q_INVOKABLE void toPage(const QString& label) { m_controller.toPage(fromStored<PageLabel>(label)); }
    Q_INVOKABLE QString currentPage() const { return toStored(m_store.currentPageLabelProvider.value()); }
    Q_INVOKABLE QString storedSelection(const QString& groupName) const {
        const std::optional<Profile> profile = m_controller.currentProfile();
        return profile ? profile->selectedMap.value(groupName) : QString();
    }
    Q_INVOKABLE QStringList unfoldedGroups() const {
        const std::optional<Profile> profile = m_controller.currentProfile();
        return profile ? QStringList(profile->unfoldSet.begin(), profile->unfoldSet.end()) : QStringList();
    }
    Q_INVOKABLE QString query() const { return m_store.queryProvider(QueryTag::proxies).value(); }
    // "group/proxy" for each change of a selection the core received, in order.
    Q_INVOKABLE QStringList receivedChanges() const {
        QStringList out;
        for (const json::object& request : test::recordedRequests(m_recordPath)) {
            if (request.at("method") != "changeProxy") {
                continue;
            }
            const json::value data = parseJson(std::string_view(request.at("data").as_string()));
            out << toQString(data.at("group-name").as_string()) + u'/' +
                       toQString(data.at("proxy-name").as_string());
        }
        return out;
    }
    // A delay answer for a member tested under the group's test URL (empty: the default one), as the core
    // reports it; 0 stands for a test still running.
    Q_INVOKABLE void answerDelay(const QString& testUrl, const QString& proxyName, int milliseconds) {
        m_controller.setDelay(Delay{
            proxyName, m_controller.getRealTestUrl(testUrl.isEmpty() ? std::nullopt : std::optional(testUrl)),
            milliseconds});
    }
    // How many delay tests the core received.
    Q_INVOKABLE int receivedDelayTests() const {
        return int(test::recordedMethods(m_recordPath).count(QStringLiteral("asyncTestDelay")));
    }

    // The group's members become the named proxies, as a profile set up again may change them.
    Q_INVOKABLE void giveMembers(const QString& groupName, const QStringList& memberNames) {
        QList<Group> groups = m_store.groupsProvider.value();
        QHash<QString, Proxy> known;
        for (const Group& group : groups) {
            for (const Proxy& proxy : group.all) {
                known.insert(proxy.name, proxy);
            }
        }
        for (Group& group : groups) {
            if (group.name != groupName) {
                continue;
            }
            group.all.clear();
            for (const QString& name : memberNames) {
                if (!known.contains(name)) {
                    qFatal("no proxy is named %s", qPrintable(name));
                }
                group.all.append(known.value(name));
            }
        }
        m_store.groupsProvider.set(groups);
    }

private:
    Store& m_store;
    AppController& m_controller;
    QString m_recordPath;
};

class ProxiesQuickSetup : public QObject {
    Q_OBJECT

    // First: every path of the process lies in it.
    test::TempHome m_home;
    std::shared_ptr<Database> m_database;
    test::StandinLink m_link;
    std::shared_ptr<AppComposition> m_app;
    test::FakeInterfaceBridge m_bridge;
    QObject m_view;
    std::unique_ptr<ProxiesLinks> m_links;
    std::unique_ptr<ProxiesWorld> m_world;

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }

public Q_SLOTS:
    void applicationAvailable() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        qputenv("NELMO_STANDIN_RECORD", recordPath().toUtf8());
        globalState().interfaceBridge = &m_bridge;
        if (!QDir().mkpath(AppPath::instance().profilesPath()) ||
            !QFile::copy(QString::fromUtf8(kProfileFile),
                         AppPath::instance().getProfilePath(QString::number(kProfileId)))) {
            qFatal("the profile cannot be written");
        }
        m_database = std::make_shared<Database>(AppPath::instance().databasePath());
        Profile profile;
        profile.id = kProfileId;
        profile.label = QStringLiteral("Office");
        test::await(m_database->profilesDao().setAll({profile}));

        m_link.create();
        Config config;
        config.currentProfileId = kProfileId;
        m_app = test::composeOverStandin(m_link, config,
                                         [database = m_database]() -> Database& { return *database; });
        test::await(m_app->loadStoredProfiles());
        test::await(m_app->attach(&m_view));
        AppController& controller = m_link.controller();
        test::await(controller.connectCore(), 20000);
        test::await(controller.initCore());
        test::await(controller.applyProfile(true));
        m_app->store().initProvider.set(true);
        // The desktop layout: the screen counts as shown on the dashboard.
        m_app->store().viewSizeProvider.set(Size{960, 680});
        if (!test::waitUntil([this] { return m_app->store().groupsProvider.value().size() >= 4; }, 10000)) {
            qFatal("the stand-in core reported no groups");
        }

        m_links =
            std::make_unique<ProxiesLinks>(ProxiesLinks{.store = m_app->store(), .actions = controller});
        ProxiesScreen::install(m_links.get());
        m_world = std::make_unique<ProxiesWorld>(m_app->store(), controller, recordPath());
        qml_register_types_Nelmo();
        qmlRegisterSingletonInstance("ProxiesTest", 1, 0, "ProxiesWorld", m_world.get());
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        Localization::attach(*engine);
    }
    void cleanupTestCase() {
        ProxiesScreen::install(nullptr);
        globalState().interfaceBridge = nullptr;
        globalState().stopUpdateTasks();
        m_link.keepUntilEnd(std::move(m_app));
        m_link.keepUntilEnd(std::move(m_database));
        m_link.retire();
    }
};

namespace {

int runProxiesQuickTests(int argc, char** argv) {
    ProxiesQuickSetup setup;
    return quick_test_main_with_setup(argc, argv, "proxies", NELMO_SOURCE_DIR "/tests/ui/proxies/quick",
                                      &setup);
}

} // namespace

NELMO_TEST_FILE_MAIN(runProxiesQuickTests)

#include "tst_view_quick.moc"
