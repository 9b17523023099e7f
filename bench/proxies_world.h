#pragma once

// The application's state over the stand-in core in a temporary home, with a generated profile stored as
// the current one, and a window for the proxies screen. The profile is taken up (set up in the core and
// its groups reported) when the benchmark asks, so that the taking up itself can be measured.

#include "app/sliced_incubation.h"
#include "controller/app_composition.h"
#include "controller/global_state.h"
#include "generated_profile.h"
#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "support/file_contents.h"
#include "support/standin_link.h"
#include "support/wait.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/proxies/proxies_screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

void qml_register_types_Nelmo();

namespace nelmo::bench {

class ProxiesWorld {
public:
    static constexpr qint64 profileId = 7;
    static constexpr int waitMs = 120000;

    explicit ProxiesWorld(const QStringList& profileArguments) {
        useTemporaryHome(m_home.path());
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        if (!test::writeFile(AppPath::instance().getProfilePath(QString::number(profileId)),
                             QByteArray::fromStdString(generatedProfileYaml(profileArguments)))) {
            qFatal("the profile cannot be written");
        }
        m_database = std::make_shared<Database>(AppPath::instance().databasePath());
        Profile profile;
        profile.id = profileId;
        test::await(m_database->profilesDao().setAll({profile}));
        m_link.create();
        Config config;
        config.currentProfileId = profileId;
        m_app = std::make_shared<AppComposition>(
            AppState(), config,
            StoreServices{.checkIp = [](std::shared_ptr<CancelToken>) -> QCoro::Task<Result<IpInfo>> {
                              co_return Result<IpInfo>{};
                          },
                          .database = [this]() -> Database& { return *m_database; }},
            AppLinks{m_link.core(), m_link.events(), m_link.controller(), [] { return true; },
                     [](const Config&) {}});
        test::await(m_app->loadStoredProfiles());
        test::await(m_app->attach(&m_view));
        test::await(controller().connectCore(), waitMs);
        test::await(controller().initCore(), waitMs);
        store().viewSizeProvider.set(Size{960, 680});
        // Away from the dashboard until a benchmark shows the screen: the automatic tests would answer
        // delays while measuring.
        controller().toPage(PageLabel::account);
        m_links = std::make_unique<ProxiesLinks>(ProxiesLinks{.store = store(), .actions = controller()});
        ProxiesScreen::install(m_links.get());
        // The placeholder shown before the groups come is the airport's.
        m_airportLinks = std::make_unique<AirportScreenLinks>(
            AirportScreenLinks{.store = store(), .actions = controller(), .feedback = globalState()});
        AirportScreenLinks::install(m_airportLinks.get());
        qml_register_types_Nelmo();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Localization::attach(m_engine);
        // As the application does: what the screens load asynchronously is made in slices between events.
        m_engine.setIncubationController(new SlicedIncubation(&m_engine));
        m_window.resize(720, 680);
        m_window.show();
    }
    ~ProxiesWorld() {
        m_screen.reset();
        ProxiesScreen::install(nullptr);
        AirportScreenLinks::install(nullptr);
        globalState().stopUpdateTasks();
        m_link.keepUntilEnd(std::move(m_app));
        m_link.keepUntilEnd(std::move(m_database));
        m_link.retire();
    }
    ProxiesWorld(const ProxiesWorld&) = delete;
    ProxiesWorld& operator=(const ProxiesWorld&) = delete;

    Store& store() { return m_app->store(); }
    AppController& controller() { return m_link.controller(); }
    QQuickWindow& window() { return m_window; }

    // Sets the stored profile up in the core and waits for its groups, as a start does.
    void takeUpProfile() {
        test::await(controller().applyProfile(true), waitMs);
        store().initProvider.set(true);
        if (!test::waitUntil([this] { return !store().groupsProvider.value().isEmpty(); }, waitMs)) {
            qFatal("the stand-in core reported no groups");
        }
    }

    void useStyle(ProxiesType type) {
        store().proxiesStyleSettingProvider.update(
            [type](ProxiesStyleProps props) -> std::optional<ProxiesStyleProps> {
                props.type = type;
                return props;
            });
    }
    void unfoldAll() {
        OrderedSet<QString> all;
        for (const Group& group : store().proxiesListStateProvider.value().groups) {
            all.insert(group.name);
        }
        test::await(controller().updateCurrentUnfoldSet(all));
    }

    // Makes the screen anew; gives the milliseconds to the first frame that shows an item of that name
    // (its body is loaded between frames).
    double showScreen(const QString& shownItem) {
        m_screen.reset();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Nelmo\nProxiesView { anchors.fill: parent }", QUrl());
        QElapsedTimer clock;
        clock.start();
        m_screen.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_screen) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        m_screen->setParentItem(m_window.contentItem());
        if (!test::waitUntil([&] { return findShown(shownItem) != nullptr; }, waitMs)) {
            qFatal("the screen shows no %s", qPrintable(shownItem));
        }
        waitFrame();
        return double(clock.nsecsElapsed()) / 1e6;
    }
    // Waits for the next drawn frame.
    void waitFrame() {
        bool drawn = false;
        // Swapped on the render thread, the flag set on this one; a later frame's call, still queued when
        // this returns, goes with the context.
        const QObject context;
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &context, [&drawn] { drawn = true; });
        m_window.update();
        test::waitUntil([&drawn] { return drawn; }, waitMs);
    }
    // The first visible item of that name in the window, delegates of lists included.
    QQuickItem* findShown(const QString& objectName) const {
        QList<QQuickItem*> pending{m_window.contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item->isVisible()) {
                continue;
            }
            if (item->objectName() == objectName) {
                return item;
            }
            pending.append(item->childItems());
        }
        return nullptr;
    }

private:
    // The process's home in a temporary folder, as the tests' TempHome makes it.
    static void useTemporaryHome(const QString& root) {
        for (const auto& [name, path] :
             {std::pair{"HOME", QString()}, std::pair{"XDG_DATA_HOME", QStringLiteral("/.local/share")},
              std::pair{"XDG_CONFIG_HOME", QStringLiteral("/.config")},
              std::pair{"XDG_CACHE_HOME", QStringLiteral("/.cache")},
              std::pair{"XDG_RUNTIME_DIR", QStringLiteral("/runtime")}}) {
            QDir().mkpath(root + path);
            qputenv(name, (root + path).toUtf8());
        }
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_home;
    std::shared_ptr<Database> m_database;
    test::StandinLink m_link;
    std::shared_ptr<AppComposition> m_app;
    QObject m_view;
    std::unique_ptr<ProxiesLinks> m_links;
    std::unique_ptr<AirportScreenLinks> m_airportLinks;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_screen;
};

} // namespace nelmo::bench
