/*
 * Checks what surrounds the panel's answers: the record of requests, the choice of route, the
 * reuse of a connection, the refusal of broken input, and stopping and restarting. Ordinary
 * requests go through panelCall(), while exchangeRaw() writes bytes to a socket for input that an
 * HTTP client would not send or whose handling it would hide. Results are read from the answer and
 * from the journal. Several tests compare exact entry counts, so one more request in such a test
 * changes what it has to expect.
 */
#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QTcpSocket>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using test::q;

namespace {

// What a raw connection receives for the bytes it sends, until the server closes it or `until` is in.
QByteArray exchangeRaw(quint16 port, const QByteArray& bytes, const QByteArray& until) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The connection may not be established yet; the socket buffers the bytes and sends them once
    // it is.
    socket.write(bytes);
    QByteArray received;
    test::waitUntil([&] {
        received += socket.readAll();
        // Callers that want everything up to the close pass a text that no answer contains, which
        // leaves the disconnect as the only way to finish. An empty `until` would match at once.
        return received.contains(until) || socket.state() == QAbstractSocket::UnconnectedState;
    });
    // Picks up bytes that came in after the last read. If the wait runs out, the caller gets what
    // has arrived so far and its own checks decide.
    return received + socket.readAll();
}

} // namespace

// The journal, the routing under a prefix, the connection handling, several panels and refusal.
class TestJournal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestIsJournaledAsSent() {
        test::StandinPanelFixture panel;
        test::panelCall("GET", panel.url("/guest/comm/ping"));
        test::panelCall("POST", panel.url("/passport/auth/login?from=form"),
                        q("{'email': 'demo@example.com', 'password': 'password123'}"));
        // The count matches method and path together, and the path leaves out the query:
        // "?from=form" shows up only in `target` and `query`.
        QCOMPARE(panel.journal().count("POST", QStringLiteral("/passport/auth/login")), 1);
        QCOMPARE(panel.journal().count("GET", QStringLiteral("/passport/auth/login")), 0);
        const auto entry = panel.journal().last(QStringLiteral("/passport/auth/login"));
        QVERIFY(entry);
        QCOMPARE(entry->method, QByteArray("POST"));
        QCOMPARE(entry->target, QByteArray("/passport/auth/login?from=form"));
        QCOMPARE(entry->query.queryItemValue(QStringLiteral("from")), QStringLiteral("form"));
        QCOMPARE(entry->header("content-language"), QByteArray("en-US"));
        QVERIFY(!entry->hasHeader("Authorization"));
        QCOMPARE(entry->jsonBody().at("email"), json::value("demo@example.com"));
        QVERIFY(!entry->aborted);
        QCOMPARE(panel.journal().entries().size(), 2);
        // The first entry is the ping, sent before the login. Equality is allowed because two
        // quick requests can get the same clock reading.
        QVERIFY(panel.journal().entries()[0].arrivedAt <= entry->arrivedAt);
    }

    void routing_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("journalPath");
        QTest::newRow("API at the root")
            << "" << QByteArray("GET") << "/guest/comm/ping" << 200 << "/guest/comm/ping";
        // The prefix is cut off before journaling, so "/api/v1/guest/comm/ping" is recorded as
        // "/guest/comm/ping" and lookups need not know the prefix.
        QTest::newRow("API under its prefix")
            << "/api/v1" << QByteArray("GET") << "/api/v1/guest/comm/ping" << 200 << "/guest/comm/ping";
        // Gives the same journal path as the row above but a 404, so a journaled path alone does
        // not prove that the request was served.
        QTest::newRow("API without its prefix")
            << "/api/v1" << QByteArray("GET") << "/guest/comm/ping" << 404 << "/guest/comm/ping";
        // The subscription route lies outside the API prefix, and its token is part of the query,
        // so the journal path is just "/sub".
        QTest::newRow("subscription at the origin")
            << "/api/v1" << QByteArray("GET") << "/sub?token=demo-subscription-token" << 200 << "/sub";
        QTest::newRow("unknown path")
            << "" << QByteArray("GET") << "/guest/nothing" << 404 << "/guest/nothing";
        // The path exists but not for GET, which gives 405 where an unknown path gives 404.
        QTest::newRow("wrong method")
            << "" << QByteArray("GET") << "/passport/auth/login" << 405 << "/passport/auth/login";
    }
    void routing() {
        QFETCH(QString, prefix);
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QString, journalPath);
        test::StandinPanelFixture panel(standin_panel::demoPanelData(), {.prefix = prefix});
        QCOMPARE(panel.base(), panel.origin() + prefix);
        // Built from the origin, so that each row decides for itself whether the prefix is part of
        // the request.
        QCOMPARE(test::panelCall(method, QUrl(panel.origin() + target)).status, status);
        QCOMPARE(panel.journal().entries().last().path, journalPath);
    }

    void connectionServesRequestsInTurn() {
        test::StandinPanelFixture panel;
        const QByteArray ping = "GET /guest/comm/ping HTTP/1.1\r\nHost: x\r\n\r\n";
        const QByteArray last = "GET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        // All three requests go out in one write, so the panel has to find where each ends and
        // answer them in order. "Connection: close" on the last one makes the panel hang up, which
        // ends the exchange.
        const QByteArray received = exchangeRaw(panel.panel().port(), ping + ping + last, "never");
        QCOMPARE(received.count("HTTP/1.1 200 OK"), 2);
        // If the 404 were missing, indexOf() would return -1 and the comparison would fail, so
        // this checks its presence as well as its place.
        QVERIFY(received.indexOf("HTTP/1.1 200 OK") < received.indexOf("HTTP/1.1 404"));
        QVERIFY(received.contains("Connection: close\r\n"));
        QCOMPARE(panel.journal().entries().size(), 3);
    }

    void malformedRequestIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no request line") << QByteArray("hello\r\n\r\n");
        // The body is a correct, complete chunked body with only the final chunk, so the refusal
        // is not about cut-off data.
        QTest::newRow("chunked body")
            << QByteArray("POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n");
        QTest::newRow("bad length") << QByteArray("POST /x HTTP/1.1\r\nContent-Length: many\r\n\r\n");
    }
    void malformedRequestIsRefused() {
        QFETCH(QByteArray, bytes);
        test::StandinPanelFixture panel;
        const QByteArray received = exchangeRaw(panel.panel().port(), bytes, "never");
        QVERIFY(received.startsWith("HTTP/1.1 400 Bad Request\r\n"));
        // A request that cannot be parsed leaves no entry, unlike the 404 and 405 cases in
        // routing(), which are journaled.
        QVERIFY(panel.journal().entries().isEmpty());
    }

    void panelsAreIndependent() {
        test::StandinPanelFixture a;
        test::StandinPanelFixture b;
        test::StandinPanelFixture c(standin_panel::PanelData{});
        QVERIFY(a.base() != b.base() && b.base() != c.base());
        const QString token = a.signIn(QStringLiteral("demo@example.com"));
        a.faults().always(QStringLiteral("/guest/comm/ping"), {.status = 500});
        QCOMPARE(test::panelCall("GET", a.url("/user/info"), {}, token).status, 200);
        // Both panels hold the same demo accounts, but the session was opened in the first one's
        // store, so its token means nothing here.
        QCOMPARE(test::panelCall("GET", b.url("/user/info"), {}, token).status, 403);
        QCOMPARE(test::panelCall("GET", a.url("/guest/comm/ping")).status, 500);
        QCOMPARE(test::panelCall("GET", b.url("/guest/comm/ping")).status, 200);
        // Empty panel data has no accounts, so credentials that work on a demo panel are turned
        // down with the usual 500.
        QCOMPARE(test::panelCall("POST", c.url("/passport/auth/login"),
                                 q("{'email': 'demo@example.com', 'password': 'password123'}"))
                     .status,
                 500);
        // The two entries are /user/info and the ping; signIn() adds none of its own.
        QCOMPARE(a.journal().entries().size(), 2);
        QCOMPARE(b.journal().entries().size(), 2);
        QCOMPARE(c.journal().entries().size(), 1);
    }

    // A stopped panel refuses, drops what it held open, and serves again on its port after a start.
    void stopRefusesUntilStartedAgain() {
        test::StandinPanelFixture panel;
        panel.faults().queue(QStringLiteral("/guest/comm/ping"),
                             {.delivery = standin_panel::Delivery::stall});
        QTcpSocket held;
        held.connectToHost(QHostAddress::LocalHost, panel.panel().port());
        held.write("GET /guest/comm/ping HTTP/1.1\r\nHost: x\r\n\r\n");
        // Waiting for the entry proves that the request arrived and took the stall. Stopping
        // earlier could drop a connection on which nothing was held open yet.
        QVERIFY(test::waitUntil([&] { return panel.journal().entries().size() == 1; }));
        const QUrl ping = panel.url("/guest/comm/ping");
        panel.stop();
        QVERIFY(test::waitUntil([&] { return held.state() == QAbstractSocket::UnconnectedState; }));
        // The panel dropped this connection, so the request does not count as given up by its
        // client.
        QVERIFY(!panel.journal().last(QStringLiteral("/guest/comm/ping"))->aborted);
        QCOMPARE(test::panelCall("GET", ping).error, QNetworkReply::ConnectionRefusedError);
        panel.restart();
        QCOMPARE(panel.url("/guest/comm/ping"), ping);
        // The stock answer is back because the held request used up the only queued fault, and the
        // refused call never reached the panel.
        QCOMPARE(test::panelCall("GET", ping).status, 200);
    }

private:
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
