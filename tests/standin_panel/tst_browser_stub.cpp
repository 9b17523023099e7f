// The browser of whole-program runs (tests/support/bin/xdg-open): it notes every address it is given
// and opens only the pages of this machine, so the stand-in panel's payment page pays the order.

#include "support/file_contents.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QProcess>
#include <QTest>

using namespace nelmo;

class TestBrowserStub : public QObject {
    Q_OBJECT

    // Runs the stub on the address and waits for it while the panel answers on this thread.
    bool open(const QString& address) {
        QProcess browser;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NELMO_OPENED_LINKS"),
                           m_home.filePath(QStringLiteral("links.txt")));
        browser.setProcessEnvironment(environment);
        browser.start(QStringLiteral(NELMO_SOURCE_DIR "/tests/support/bin/xdg-open"), {address});
        return test::waitUntil([&] { return browser.state() == QProcess::NotRunning; }, 20000) &&
               browser.exitCode() == 0;
    }

private Q_SLOTS:
    void paymentPagePaysTheOrder() {
        test::StandinPanelFixture panel;
        const QString page = panel.origin() + QStringLiteral("/pay?trade_no=2024010112000002");
        QVERIFY(open(page));
        QCOMPARE(panel.store().orders[1].status, int(standin_panel::kOrderCompleted));
        QVERIFY(open(QStringLiteral("https://example.com/download")));
        QCOMPARE(panel.journal().count("GET", QStringLiteral("/pay")), 1);
        QCOMPARE(test::readFile(m_home.filePath(QStringLiteral("links.txt"))),
                 page.toUtf8() + "\nhttps://example.com/download\n");
    }

private:
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestBrowserStub)
#include "tst_browser_stub.moc"
