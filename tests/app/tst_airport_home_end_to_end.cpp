// The connect button of the airport home in the built program: started with a temporary home, a stored
// profile and a live session of the stand-in panel (in this process), and the stand-in core beside it.
// Presses go through the window's accessible names (the NELMO_ACCESSIBLE_ACTIONS hook), what it shows is read
// from its accessible tree, what the core was asked from the stand-in's record.

#include "support/built_programs.h"
#include "support/program_world.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 homeProfileId = 5151;

} // namespace

class TestAirportHomeEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{{.panel = standin_panel::demoPanelData()}};

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }

    void connectStartsAndStopsTheProxy() {
        // The profile of the signed-in account, current, and the session's token beside the configuration.
        QVERIFY(m_world.storeProfile(homeProfileId, test::ProgramWorld::quietConfig()));
        m_world.storeSessionOf();
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        QVERIFY(m_world.waitForCall(QStringLiteral("setupConfig")));

        m_world.press(QStringLiteral("Connect"));
        QVERIFY(m_world.waitForCall(QStringLiteral("startListener")));
        QVERIFY2(m_world.waitToShow(QStringLiteral("You're Securely Connected")), qPrintable(m_world.tree()));
        // The line may end in the states of the pressed button, which keeps the focus.
        QVERIFY(m_world.shows(QStringLiteral("Button: Disconnect\n")) ||
                m_world.shows(QStringLiteral("Button: Disconnect [")));

        m_world.press(QStringLiteral("Disconnect"));
        QVERIFY(m_world.waitForCall(QStringLiteral("stopListener")));
        QVERIFY(m_world.waitToShow(QStringLiteral("Connect to Stay Secure")));
        QCOMPARE(m_world.recordedMethods().count(QStringLiteral("startListener")), 1);
    }
};

QTEST_GUILESS_MAIN(TestAirportHomeEndToEnd)
#include "tst_airport_home_end_to_end.moc"
