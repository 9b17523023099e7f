#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "support/fake_state_access.h"
#include "support/json_quotes.h"
#include "support/scripted_core_link.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestCommonControllerExt : public QObject {
    Q_OBJECT

    std::unique_ptr<test::VirtualTime> m_time;
    std::unique_ptr<test::ScriptedCoreLink> m_link;
    std::unique_ptr<CoreController> m_core;
    std::unique_ptr<AppController> m_controller;
    test::FakeStateAccess m_state;

private Q_SLOTS:
    void init() {
        m_time = std::make_unique<test::VirtualTime>();
        m_link = std::make_unique<test::ScriptedCoreLink>();
        m_link->reply(ActionMethod::startListener, true);
        m_link->reply(ActionMethod::stopListener, true);
        m_core = std::make_unique<CoreController>(*m_link);
        m_controller = std::make_unique<AppController>(*m_core);
        m_state = test::FakeStateAccess();
        test::await(m_controller->attach(nullptr, m_state));
        globalState().startTime.reset();
    }
    void cleanup() {
        globalState().stopUpdateTasks();
        globalState().startTime.reset();
        m_controller.reset();
        m_core.reset();
        m_link.reset();
        m_time.reset();
    }

    void runTimeCountsFromTheFirstStartAndEndsWithTheStop() {
        test::await(globalState().handleStart(*m_core, {}));
        m_time->advance(1500ms);
        test::await(globalState().handleStart(*m_core, {}));
        m_time->advance(500ms);
        m_controller->updateRunTime();
        QCOMPARE(m_state.runTime, std::optional<qint64>(2000));
        test::await(globalState().handleStop(*m_core));
        m_controller->updateRunTime();
        QCOMPARE(m_state.runTime, std::nullopt);
    }

    void trafficAsksWithTheProxiedOnlySetting_data() {
        QTest::addColumn<bool>("onlyProxy");
        QTest::newRow("all") << false;
        QTest::newRow("proxied only") << true;
    }
    void trafficAsksWithTheProxiedOnlySetting() {
        QFETCH(bool, onlyProxy);
        m_state.setting.onlyStatisticsProxy = onlyProxy;
        m_link->reply(ActionMethod::getTraffic, toJsonString(test::q("{'up':3,'down':4}")));
        m_link->reply(ActionMethod::getTotalTraffic, toJsonString(test::q("{'up':30,'down':40}")));
        test::await(m_controller->updateTraffic());
        QCOMPARE(m_state.traffics.size(), 1);
        QCOMPARE(m_state.traffics.first().up.toDouble(), 3.0);
        QCOMPARE(m_state.totalTraffic.down.toDouble(), 40.0);
        QCOMPARE(m_link->sent.size(), 2);
        QCOMPARE(m_link->sent.first().data, json::value(onlyProxy));
        QCOMPARE(m_link->sent.last().data, json::value(onlyProxy));
    }

    // The loop keeps its pace through a core that answers nonsense.
    void unreadableTrafficKeepsTheLoopGoing() {
        m_link->reply(ActionMethod::getTraffic, toJsonString(u"not json"_qs));
        const UpdateTask traffic = [this] { return m_controller->updateTraffic(); };
        test::await(globalState().handleStart(*m_core, {traffic}));
        m_time->advance(1s);
        m_link->reply(ActionMethod::getTraffic, toJsonString(test::q("{'up':1,'down':2}")));
        m_link->reply(ActionMethod::getTotalTraffic, toJsonString(test::q("{'up':1,'down':2}")));
        m_time->advance(1s);
        QCOMPARE(m_state.traffics.size(), 1);
    }

    void modeCycles_data() {
        QTest::addColumn<Mode>("from");
        QTest::addColumn<Mode>("to");
        QTest::newRow("rule") << Mode::rule << Mode::global;
        QTest::newRow("global") << Mode::global << Mode::direct;
        QTest::newRow("direct") << Mode::direct << Mode::rule;
    }
    void modeCycles() {
        QFETCH(Mode, from);
        QFETCH(Mode, to);
        m_state.patch.mode = from;
        m_state.patch.mixedPort = 7899;
        m_controller->updateMode();
        QCOMPARE(m_state.patch.mode, to);
        QCOMPARE(m_state.patch.mixedPort, 7899);
    }
};

QTEST_GUILESS_MAIN(TestCommonControllerExt)
#include "tst_common_controller_ext.moc"
