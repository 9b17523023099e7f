/*
 * Checks how NelmoHttpOverrides routes requests, first through its lookup and then with real
 * downloads. The class keeps a running flag and a port as static state: update sets them and
 * handleFindProxy answers from them. A test therefore calls update before a lookup or download,
 * and cleanup puts the state back.
 */
#include "net/nelmo_http_overrides.h"
#include "net/request.h"
#include "support/http_stub.h"
#include "support/log_capture.h"
#include "support/raw_http_server.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

class TestNelmoHttpOverrides : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after every test function and every data row. Without it a running state
    // would leak into the next test, as the state belongs to the whole process.
    void cleanup() { NelmoHttpOverrides::update(false, 7890); }

    void directive_data() {
        QTest::addColumn<bool>("isStart");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stopped, localhost") << false << "localhost"
                                            << "DIRECT";
        QTest::newRow("stopped, other host") << false << "example.test"
                                             << "DIRECT";
        QTest::newRow("stopped, 127.0.0.1") << false << "127.0.0.1"
                                            << "DIRECT";
        QTest::newRow("running, localhost") << true << "localhost"
                                            << "PROXY localhost:7890";
        QTest::newRow("running, other host") << true << "example.test"
                                             << "PROXY localhost:7890";
        // The literal loopback address bypasses the proxy even while running, whereas the name
        // localhost does not. The download test relies on this difference.
        QTest::newRow("running, 127.0.0.1") << true << "127.0.0.1"
                                            << "DIRECT";
    }
    void directive() {
        QFETCH(bool, isStart);
        QFETCH(QString, host);
        QFETCH(QString, expected);
        NelmoHttpOverrides::update(isStart, 7890);
        QCOMPARE(NelmoHttpOverrides::handleFindProxy(QUrl(QStringLiteral("https://%1/x").arg(host))),
                 expected);
    }

    void mixedPortChangeIsFollowedAtOnce() {
        NelmoHttpOverrides::update(true, 7890);
        const QUrl url(QStringLiteral("https://example.test/"));
        QCOMPARE(NelmoHttpOverrides::handleFindProxy(url), QStringLiteral("PROXY localhost:7890"));
        // Only the port changes between the two lookups of the same address, so an answer
        // remembered from the first one would show up as 7890.
        NelmoHttpOverrides::update(true, 7899);
        QCOMPARE(NelmoHttpOverrides::handleFindProxy(url), QStringLiteral("PROXY localhost:7899"));
    }

    void lookupLogsTheHostOnly() {
        NelmoHttpOverrides::update(true, 7890);
        // Starts capturing after update, so the list compared below holds the lines of the lookup
        // alone.
        test::LogCapture log;
        NelmoHttpOverrides::handleFindProxy(
            QUrl(QStringLiteral("https://u:pw@sub.example/SECRET?token=SECRET")));
        // The whole list must match: one line with the host, and no user info, path or query.
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[APP] find sub.example proxy:true")});
    }

    // A download goes to the mixed port while running (even to "localhost") and direct otherwise.
    void downloadsTakeTheRouteOfTheLookup() {
        test::HttpStub origin;
        origin.route("/sub", [] { return QByteArray("direct"); });
        // Answers "proxied" whatever it is asked, while the origin answers "direct", so the body
        // alone tells which way a download went.
        test::RawHttpServer mixedPort(test::RawHttpServer::response(200, "proxied"));
        const QString url = QStringLiteral("http://localhost:%1/sub").arg(origin.port());
        Request request([] { return QStringLiteral("NELMO/v1"); });

        NelmoHttpOverrides::update(true, mixedPort.port());
        QCOMPARE(test::await(request.getFileResponseForUrl(url)).body, QByteArray("proxied"));
        // A client sends a proxy the full address in the request line; a direct request would name
        // only the path, /sub.
        QVERIFY(mixedPort.received().startsWith(("GET " + url + " HTTP/1.1\r\n").toUtf8()));
        QVERIFY(mixedPort.received().contains("User-Agent: NELMO/v1\r\n"));

        NelmoHttpOverrides::update(false, mixedPort.port());
        QCOMPARE(test::await(request.getFileResponseForUrl(url)).body, QByteArray("direct"));
        // The port is still the same and still listening, so a count that stays at 1 proves the
        // second download never touched it.
        QCOMPARE(mixedPort.connectionCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNelmoHttpOverrides)
#include "tst_nelmo_http_overrides.moc"
