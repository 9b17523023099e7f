// A link the program opens reaches the browser of whole-program runs (tests/support/bin/xdg-open, first
// on PATH), which opens pages of this machine: the update dialog's "Go to download", pointed here at the
// stand-in panel's payment page, pays the pending order as a browser would.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

// One minute serves both as the world's own step limit and as the limit of the explicit wait for
// the payment below, so the two kinds of waiting give up after the same time.
constexpr int linkStepLimitMs = 60000;
// This number is used three times: in the download address, to look the order up in the panel's
// store, and in the expected link. It has to name an order of the demo panel data, since the wait
// below reads the status straight from what findOrder returns.
const QString kOrderToPay = QStringLiteral("2024010112000002");

} // namespace

class TestWebLinkEndToEnd : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{
        {.panel = standin_panel::demoPanelData(), .sessionBus = true, .stepLimitMs = linkStepLimitMs}};

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY2(!m_world.bus().address().isEmpty(), "the session bus did not start");
        // The configuration has to be on disk before the launch, because the program reads its
        // preferences as a process of its own.
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath())
                    .saveMigratedConfig(test::ProgramWorld::quietConfig()));
        // A version as high as 99.0.0 makes the panel offer an update. The address points back at
        // the panel, so following the link leaves a trace in the store this test can read.
        m_world.panel().store().appVersion = {.version = QStringLiteral("99.0.0"),
                                              .downloadUrl =
                                                  m_world.panel().origin() + "/pay?trade_no=" + kOrderToPay};
    }

    void openedLinkReachesTheStubBrowser() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Heading: Welcome back\n")), qPrintable(m_world.tree()));
        // An act line starts with the verb, then role and name joined by a colon; for typing, a
        // tab separates the name from the text.
        m_world.act(QStringLiteral("type EditableText:Email address\tdemo@example.com"));
        m_world.act(QStringLiteral("type EditableText:Password\tpassword123"));
        m_world.act(QStringLiteral("press Button:Sign in"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Go to download\n")), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("press Button:Go to download"));
        // The press only starts the opening of the link, so the order is polled until the panel
        // has marked it completed.
        QVERIFY(test::waitUntil(
            [&] {
                return m_world.panel().store().findOrder(1, kOrderToPay)->status ==
                       standin_panel::kOrderCompleted;
            },
            linkStepLimitMs));
        // Comparing the whole list also fails when the link is opened twice or its query is cut
        // off on the way.
        QCOMPARE(m_world.openedLinks(),
                 QStringList{m_world.panel().origin() + "/pay?trade_no=" + kOrderToPay});
        QVERIFY(m_world.stop());
    }
};

QTEST_GUILESS_MAIN(TestWebLinkEndToEnd)
#include "tst_web_link_end_to_end.moc"
