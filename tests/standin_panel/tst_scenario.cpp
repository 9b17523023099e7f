#include "standin-panel/panel_data.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDateTime>
#include <QProcess>
#include <QTest>

using namespace nelmo;
using test::q;

namespace {

// Days from now, rounded to the nearest day.
qint64 daysAhead(qint64 epochSeconds) {
    // Rounding absorbs the seconds that pass between building the dataset and comparing it: 30
    // days less 2 seconds is about 29.99998 and gives 30, where integer division would cut it to
    // 29.
    return qRound64(double(epochSeconds - QDateTime::currentSecsSinceEpoch()) / 86400.0);
}

} // namespace

// Datasets: the demo one, scenario files, and the standalone program that serves them.
class TestScenario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void demoDataset() {
        const standin_panel::PanelData demo = standin_panel::demoPanelData();
        QCOMPARE(demo.accounts.size(), 4);
        const standin_panel::Account& paid = demo.accounts[0];
        QCOMPARE(paid.email, QStringLiteral("demo@example.com"));
        QCOMPARE(paid.password, QStringLiteral("password123"));
        QCOMPARE(paid.planId, std::optional<qint64>(1));
        // 10 GiB, or 10737418240 bytes. The value is widened to 64 bits before the shift because
        // the result does not fit in 32.
        QCOMPARE(paid.transferEnable, qint64(10) << 30);
        QCOMPARE(paid.upload + paid.download, qint64(1) << 30);
        // An account without an expiry makes value() throw, which fails the slot as a wrong date
        // would.
        QCOMPARE(daysAhead(paid.expiredAt.value()), 30);
        QCOMPARE(paid.resetDay, std::optional<qint64>(5));
        const standin_panel::Account& free = demo.accounts[1];
        QCOMPARE(free.planId, std::optional<qint64>(3));
        // Usage equal to the allowance already counts as used up, hence >= and not >.
        QVERIFY(free.upload + free.download >= free.transferEnable);
        QCOMPARE(demo.accounts[2].planId, std::nullopt);
        // The expiry lies one day back, so a few seconds of delay give about -1.00002, which still
        // rounds to -1.
        QCOMPARE(daysAhead(demo.accounts[3].expiredAt.value()), -1);
        QCOMPARE(demo.plans.size(), 3);
        QCOMPARE(demo.plans[2].id, 3);
        QCOMPARE(demo.plans[2].monthPrice, std::optional<qint64>(0));
        // One method of each checkout type: a page, a card form, two QR codes.
        QCOMPARE(demo.paymentMethods.size(), 4);
        QCOMPARE(demo.orders.size(), 3);
        // The casts give QCOMPARE the same type on both sides, which it needs to compile.
        QCOMPARE(demo.orders[0].status, int(standin_panel::kOrderCompleted));
        QCOMPARE(demo.orders[1].status, int(standin_panel::kOrderPending));
        QCOMPARE(demo.orders[2].period, QStringLiteral("reset_price"));
        QCOMPARE(demo.tickets.size(), 1);
        QCOMPARE(demo.tickets[0].messages.size(), 2);
        QCOMPARE(demo.invites[0].codes.size(), 2);
        QCOMPARE(demo.invites[0].details.size(), 12);
    }

    void scenarioTime_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("secondsFromNow"); // compared within a minute
        QTest::addColumn<bool>("valid");
        QTest::newRow("now") << QByteArray("\"now\"") << qint64(0) << true;
        QTest::newRow("days ahead") << QByteArray("\"now+30d\"") << qint64(30 * 86400) << true;
        QTest::newRow("hours back") << QByteArray("\"now-2h\"") << qint64(-2 * 3600) << true;
        // A bare number is taken as it is. Time 0 lies as many seconds back as the clock now
        // shows, so the expected distance is the negated current time.
        QTest::newRow("epoch seconds") << QByteArray("0") << -QDateTime::currentSecsSinceEpoch() << true;
        QTest::newRow("other text") << QByteArray("\"tomorrow\"") << qint64(0) << false;
        // An amount and a sign are not enough: a unit the reader does not know must be refused and
        // not taken as some default.
        QTest::newRow("unknown unit") << QByteArray("\"now+3w\"") << qint64(0) << false;
    }
    void scenarioTime() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, secondsFromNow);
        QFETCH(bool, valid);
        try {
            // The refused rows are well-formed JSON strings, so the JsonError they expect comes
            // from reading the time and not from parseJson.
            const qint64 time = standin_panel::readScenarioTime(parseJson(value));
            // Reached when nothing was thrown, so a row marked invalid fails here.
            QVERIFY(valid);
            // The clock is read again after the row was built and the value parsed; the 60 seconds
            // allow for that without hiding an error of an hour or a day.
            QVERIFY(qAbs(time - QDateTime::currentSecsSinceEpoch() - secondsFromNow) < 60);
        } catch (const JsonError&) {
            QVERIFY(!valid);
        }
    }

    void brokenScenarioNamesFileAndPlace_data() {
        QTest::addColumn<QByteArray>("contents"); // null: no file
        QTest::addColumn<QString>("named");
        // A default-constructed QByteArray is null, which isNull() tells apart from an empty one,
        // so this row leaves its path without a file.
        QTest::newRow("no file") << QByteArray() << "cannot read the scenario";
        QTest::newRow("no JSON") << QByteArray("accounts:") << "scenario";
        // Valid JSON of the wrong kind, an object where a list belongs: the error must name the
        // member.
        QTest::newRow("wrong shape") << q("{'accounts': {}}") << "accounts";
        QTest::newRow("bad time") << q("{'orders': [{'created_at': 'soon'}]}") << "created_at";
    }
    void brokenScenarioNamesFileAndPlace() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, named);
        // The row's tag becomes the file name, such as "bad time.json", so the "no file" row
        // cannot find a file left by another row.
        const QString path = m_home.filePath(QStringLiteral("%1.json").arg(QTest::currentDataTag()));
        if (!contents.isNull()) {
            test::writeFile(path, contents);
        }
        try {
            standin_panel::readScenarioFile(path);
            // QFAIL records the failure and returns without throwing a runtime_error, so the
            // handler below does not swallow it.
            QFAIL("a broken scenario must not load");
        } catch (const std::runtime_error& error) {
            const QString text = QString::fromUtf8(error.what());
            // Both the file and the place in it must be in the message; the whole message is
            // printed when either is absent.
            QVERIFY2(text.contains(path) && text.contains(named), error.what());
        }
    }

    // The program serves its scenario on 127.0.0.1 and says where, with the accounts to sign in with.
    void standaloneProgramServesItsScenario() {
        const QString path = m_home.filePath(QStringLiteral("scenario.json"));
        test::writeFile(path, q("{'accounts': [{'email': 'solo@example.com', 'password': 'password123', "
                                "'token': 'solo-token'}]}"));
        // The port is picked here and handed over, so that the expected address is known before
        // the program prints it.
        const quint16 port = test::freePort();
        // Should a check below return early, the destructor of QProcess kills a program still
        // running.
        QProcess program;
        program.start(QStringLiteral(NELMO_BIN_DIR "/standin-panel"),
                      {QStringLiteral("--scenario"), path, QStringLiteral("--port"), QString::number(port)});
        const QByteArray origin = "http://127.0.0.1:" + QByteArray::number(port);
        // The wait also ends when the program exits, so a failed start shows up in the next
        // comparison instead of using up the whole waiting time.
        QVERIFY(test::waitUntil(
            [&] { return program.canReadLine() || program.state() == QProcess::NotRunning; }));
        QCOMPARE(program.readLine(), "stand-in panel at " + origin + "\n");
        QCOMPARE(program.readLine(), QByteArray("  sign in with solo@example.com / password123\n"));
        const auto login = test::panelCall("POST", QUrl(origin + "/passport/auth/login"),
                                           q("{'email': 'solo@example.com', 'password': 'password123'}"));
        QCOMPARE(login.status, 200);
        // The login's auth_data goes back unchanged as the authorization of the next call.
        const auto subscription =
            test::panelCall("GET", QUrl(origin + "/user/getSubscribe"), {}, login.textAt("/data/auth_data"));
        // The address combines the origin the program was started on with the token from the
        // scenario file.
        QCOMPARE(subscription.textAt("/data/subscribe_url"), origin + "/sub?token=solo-token");
        // An exit code of 0 after terminate() shows that the program shuts down in order on
        // request; the code is meaningful once the process has finished.
        program.terminate();
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitCode(), 0);
    }

private:
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestScenario)
#include "tst_scenario.moc"
