// The memory card's figure: this process's resident memory plus the core's while the link is up,
// read again two seconds after each read while a card lives; pressing asks the core to collect.

#include "core/controller/core_controller.h"
#include "support/scripted_core_link.h"
#include "support/virtual_time.h"
#include "ui/dashboard/memory_figure.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestMemoryFigure : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScriptedCoreLink> m_link;
    std::unique_ptr<CoreController> m_core;

private Q_SLOTS:
    void init() {
        m_link = std::make_unique<test::ScriptedCoreLink>();
        m_core = std::make_unique<CoreController>(*m_link);
    }
    void cleanup() {
        m_core.reset();
        m_link.reset();
    }

    void residentMemoryIsRead() { QVERIFY(residentMemoryBytes() > 0); }

    // The core's share is asked only while its link is up; a gone card reads no more.
    void readsEveryTwoSecondsWhileTheCardLives_data() {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("coreAsks");
        QTest::newRow("link up") << true << 2;
        QTest::newRow("link down") << false << 0;
    }
    void readsEveryTwoSecondsWhileTheCardLives() {
        QFETCH(bool, connected);
        QFETCH(int, coreAsks);
        test::VirtualTime clock;
        m_link->connected = connected;
        // 10 GB from the core dwarfs the test process, so the unit tells whose memory is counted.
        m_link->reply(ActionMethod::getMemory, json::string("10737418240"));
        auto figure = std::make_unique<MemoryFigure>(*m_core);
        QSignalSpy changed(figure.get(), &MemoryFigure::changed);
        clock.advance(0ms);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(figure->unit() == QStringLiteral("GB"), connected);
        clock.advance(MemoryFigure::readPeriod);
        QCOMPARE(m_link->sentCount(ActionMethod::getMemory), coreAsks);
        figure.reset();
        clock.advance(3 * MemoryFigure::readPeriod);
        QCOMPARE(m_link->sentCount(ActionMethod::getMemory), coreAsks);
        QCOMPARE(clock.pendingCount(), 0);
    }

    void pressingAsksTheCoreToCollectOnce() {
        test::VirtualTime clock;
        MemoryFigure figure(*m_core);
        figure.collectGarbage();
        QCOMPARE(m_link->sentCount(ActionMethod::forceGc), 1);
    }
};

QTEST_GUILESS_MAIN(TestMemoryFigure)
#include "tst_memory_figure.moc"
