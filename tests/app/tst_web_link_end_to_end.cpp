// A link the program opens reaches the browser of whole-program runs (tests/support/bin/xdg-open, first
// on PATH), which opens pages of this machine: the update dialog's "Go to download", pointed here at the
// stand-in panel's payment page, pays the pending order as a browser would.

#include "models/config.h"
#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr int linkStepLimitMs = 60000;
const QString kOrderToPay = QStringLiteral("2024010112000002");

} // namespace

class TestWebLinkEndToEnd : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    test::StandinPanelFixture m_panel;
    test::SessionBus m_bus;
    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY2(!m_bus.address().isEmpty(), "the session bus did not start");
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath()).saveMigratedConfig(config));
        m_panel.store().appVersion = {.version = QStringLiteral("99.0.0"),
                                      .downloadUrl = m_panel.origin() + "/pay?trade_no=" + kOrderToPay};
    }

    void openedLinkReachesTheStubBrowser() {
        m_window.clear();
        QProcessEnvironment environment =
            m_window.environment(m_home.filePath(QStringLiteral("record.jsonl")));
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        test::ProgramLaunch program(environment);
        QVERIFY2(m_window.waitToShow(QStringLiteral("Heading: Welcome back\n"), linkStepLimitMs),
                 qPrintable(m_window.tree()));
        m_window.act(QStringLiteral("type EditableText:Email address\tdemo@example.com"));
        m_window.act(QStringLiteral("type EditableText:Password\tpassword123"));
        m_window.act(QStringLiteral("press Button:Sign in"));
        QVERIFY2(m_window.waitToShow(QStringLiteral("Button: Go to download\n"), linkStepLimitMs),
                 qPrintable(m_window.tree()));
        m_window.act(QStringLiteral("press Button:Go to download"));
        QVERIFY(test::waitUntil(
            [&] {
                return m_panel.store().findOrder(1, kOrderToPay)->status == standin_panel::kOrderCompleted;
            },
            linkStepLimitMs));
        QCOMPARE(m_window.openedLinks(), QStringList{m_panel.origin() + "/pay?trade_no=" + kOrderToPay});
        program.terminate();
        QVERIFY(program.process().waitForFinished(linkStepLimitMs));
    }
};

QTEST_GUILESS_MAIN(TestWebLinkEndToEnd)
#include "tst_web_link_end_to_end.moc"
