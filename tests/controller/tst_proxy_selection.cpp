// Picking a proxy of a group: what is stored, what the core is told after the debounce, and the
// groups that cannot be changed.

#include "l10n/app_localizations.h"
#include "support/controller_world.h"
#include "support/fake_core_run_access.h"
#include "support/fake_groups_access.h"
#include "support/fake_profiles_access.h"
#include "support/fake_settings_access.h"
#include "support/fake_view_access.h"
#include "support/json_quotes.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

// Calls selectProxy() on a controller whose state pieces are fakes and whose clock is virtual. The
// message to the core sits behind a debounce, so the tests can look at the link both before and
// after it falls due.
class TestProxySelection : public QObject {
    Q_OBJECT

    test::FakeSettingsAccess m_settings;
    test::FakeCoreRunAccess m_coreRun;
    test::FakeProfilesAccess m_stored;
    test::FakeGroupsAccess m_groups;
    test::FakeViewAccess m_viewState;
    // Holds pointers to the fakes above. They are declared first and so outlive it, and cleanup()
    // drops it before init() assigns new values to them.
    std::optional<test::ControllerWorld> m_world;

private Q_SLOTS:
    // The notice in the refusal test is compared as English text, so the language is fixed here.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_settings = test::FakeSettingsAccess();
        m_coreRun = test::FakeCoreRunAccess();
        m_stored = test::FakeProfilesAccess();
        m_groups = test::FakeGroupsAccess();
        m_viewState = test::FakeViewAccess();
        // Keeps the closing of connections out of these tests, which look at changeProxy alone.
        m_settings.setting.closeConnections = false;
        m_world.emplace(ControllerState{.settings = &m_settings,
                                        .coreRun = &m_coreRun,
                                        .profiles = &m_stored,
                                        .groups = &m_groups,
                                        .view = &m_viewState},
                        test::ControllerWorld::Clock::virtualTime);
        // Registered in advance, so that the changeProxy sent after the debounce finds its answer
        // ready.
        m_world->link.reply(ActionMethod::changeProxy, json::value(""));
    }
    void cleanup() { m_world.reset(); }

    // The choice column is what must be stored and sent. In a selector it equals the picked name,
    // even when picked again. In URL test and fallback groups, picking the pinned proxy clears the
    // pin: pinned "b" and picked "b" give an empty choice.
    void pickStoresTellsTheCoreAndShowsTheDashboard_data() {
        QTest::addColumn<GroupType>("type");
        QTest::addColumn<QString>("pinned");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("choice");
        QTest::newRow("selector") << GroupType::Selector << "a"
                                  << "b"
                                  << "b";
        QTest::newRow("selector, its selection again") << GroupType::Selector << "b"
                                                       << "b"
                                                       << "b";
        QTest::newRow("URL test, pinning") << GroupType::URLTest << "a"
                                           << "b"
                                           << "b";
        QTest::newRow("URL test, the pinned one unpins") << GroupType::URLTest << "b"
                                                         << "b"
                                                         << "";
        QTest::newRow("fallback, the pinned one unpins") << GroupType::Fallback << "b"
                                                         << "b"
                                                         << "";
    }
    void pickStoresTellsTheCoreAndShowsTheDashboard() {
        QFETCH(GroupType, type);
        QFETCH(QString, pinned);
        QFETCH(QString, picked);
        QFETCH(QString, choice);
        Profile profile;
        profile.id = 1;
        profile.selectedMap.insert(QStringLiteral("Proxy"), pinned);
        m_stored.profile = profile;

        test::await(m_world->controller.selectProxy(QStringLiteral("Proxy"), type, picked));

        // Clearing a pin announces no switch, so the expected list is empty, although the end of
        // the switch is still reported once below.
        const auto switching = choice.isEmpty() ? QList<std::pair<QString, QString>>{}
                                                : QList<std::pair<QString, QString>>{{"Proxy", choice}};
        QCOMPARE(m_groups.airportSwitchBegins, switching);
        QCOMPARE(m_stored.profile->selectedMap.value(QStringLiteral("Proxy")), choice);
        QCOMPARE(m_viewState.pageLabel, std::optional(PageLabel::dashboard));
        // The virtual clock has not moved yet, so the core has heard nothing although the choice
        // is already stored.
        QVERIFY(m_world->link.sent.isEmpty());
        m_world->time->advance(600ms);
        // The end comes after the core's reply, which can take further turns of the event loop
        // once the clock has been advanced.
        QVERIFY(test::waitUntil([&] { return m_groups.airportSwitchEnds == 1; }));
        QCOMPARE(m_world->link.sent.first().method, ActionMethod::changeProxy);
        // The message carries its data as JSON text within a string. Both sides are parsed, so the
        // comparison does not depend on spacing or on the order of keys.
        QCOMPARE(
            parseJson(toQString(m_world->link.sent.first().data.as_string())),
            parseJson(QString::fromLatin1(test::q("{'group-name':'Proxy','proxy-name':'%1'}")).arg(choice)));
        QVERIFY(m_world->bridge.notices.isEmpty());
    }

    void groupsTheUserCannotChange_data() {
        QTest::addColumn<GroupType>("type");
        QTest::newRow("load balance") << GroupType::LoadBalance;
        QTest::newRow("relay") << GroupType::Relay;
    }
    void groupsTheUserCannotChange() {
        QFETCH(GroupType, type);
        Profile profile;
        profile.id = 1;
        m_stored.profile = profile;
        test::await(m_world->controller.selectProxy(QStringLiteral("Balance"), type, QStringLiteral("a")));
        // The debounce time has to pass first; otherwise an empty link would not show that no
        // delayed message was scheduled.
        m_world->time->advance(600ms);
        QCOMPARE(m_world->bridge.notices, QStringList{"This server group cannot be selected."});
        // The refusal comes before any effect: nothing is stored, no switch is announced and the
        // page stays where it was.
        QVERIFY(m_stored.putProfiles.isEmpty());
        QVERIFY(m_groups.airportSwitchBegins.isEmpty());
        QCOMPARE(m_viewState.pageLabel, std::nullopt);
        QVERIFY(m_world->link.sent.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProxySelection)
#include "tst_proxy_selection.moc"
