// One panel request on its way: the URL under a base with a path prefix, the headers and body, the
// answers and failures of every kind as the user reads them, the two time-outs in virtual time, and the
// session token kept out of every log line and message.

#include "airport/panel_transport.h"
#include "airport/panel_transport_error.h"
#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/panel_failures.h"
#include "support/recording_http_server.h"
#include "support/stalled_listener.h"
#include "support/started_task.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using test::failureOf;
using test::isSessionExpired;
using test::transportError;
using namespace std::chrono_literals;
using Reply = test::RecordingHttpServer::Reply;

namespace {

const QString kSessionToken = QStringLiteral("s3cr3t-session-token");
const QString kSubscriptionToken = QStringLiteral("s3cr3t-subscription-token");

QString wordingOf(const std::exception_ptr& error) {
    return error ? describeErrorForUser(error) : QStringLiteral("(no failure)");
}

} // namespace

class TestPanelTransport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void requestGoesUnderTheBaseWithHeadersQueryAndBody() {
        test::RecordingHttpServer server;
        server.on(QStringLiteral("/api/v1/user/order/cancel"), Reply::json(test::q("{'data':true}")));
        QNetworkAccessManager manager;
        const PanelAnswer answer = test::await(
            sendPanelRequest(manager, server.base(QStringLiteral("/api/v1")),
                             {.method = PanelMethod::post,
                              .path = QStringLiteral("/user/order/cancel"),
                              .query = {{QStringLiteral("trade_no"), QStringLiteral("a+b c/ü&d")}},
                              .body = {{"trade_no", "T-1"}, {"method", 9007199254740993}},
                              .authorization = kSessionToken},
                             {5s, 5s}));
        QCOMPARE(answer.data(), json::value(true));

        QCOMPARE(server.journal().size(), 1);
        const test::RecordedRequest& sent = server.journal().first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QStringLiteral("/api/v1/user/order/cancel"));
        QCOMPARE(sent.rawQuery, QByteArray("trade_no=a%2Bb%20c%2F%C3%BC%26d"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent.header("Content-Language"), QByteArray("en-US"));
        QCOMPARE(sent.header("Authorization"), kSessionToken.toUtf8());
        QCOMPARE(parseJson(sent.body),
                 json::value(json::object{{"trade_no", "T-1"}, {"method", 9007199254740993}}));
    }

    void guestGetCarriesNoAuthorizationAndNoBody() {
        test::RecordingHttpServer server;
        server.on(QStringLiteral("/guest/comm/ping"), Reply::json("not json"));
        QNetworkAccessManager manager;
        const PanelAnswer answer = test::await(
            sendPanelRequest(manager, server.base(), {.path = QStringLiteral("/guest/comm/ping")}, {5s, 5s}));
        // A body that is not JSON has no members.
        QCOMPARE(answer.data(), json::value());
        QCOMPARE(answer.body, json::value("not json"));
        const test::RecordedRequest& sent = server.journal().first();
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(sent.header("Authorization"), std::nullopt);
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(sent.body.isEmpty());
    }

    void failuresInTheUsersWords_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("wording");
        const QString busy = QStringLiteral("Server is busy, please try again later.");
        QTest::newRow("500 with the panel's message")
            << Reply::json(test::q("{'message':'Plan sold out'}"), 500) << "Plan sold out";
        QTest::newRow("422 validation")
            << Reply::json(test::q("{'message':'The email must be valid.','errors':{'email':['x']}}"), 422)
            << "The email must be valid.";
        QTest::newRow("401 to a guest call is a plain refusal")
            << Reply::json(test::q("{'message':'Incorrect email or password'}"), 401)
            << "Incorrect email or password";
        QTest::newRow("blank message") << Reply::json(test::q("{'message':'  '}"), 500) << busy;
        QTest::newRow("technical message")
            << Reply::json(test::q("{'message':'SocketException: x'}"), 500) << busy;
        QTest::newRow("500 not JSON") << Reply::json("<html>oops</html>", 500) << busy;
        QTest::newRow("200 malformed JSON") << Reply::json("{\"data\":") << "Invalid login response";
        QTest::newRow("200 data not an object")
            << Reply::json(test::q("{'data':[1]}")) << "Invalid login response";
        QTest::newRow("200 without token") << Reply::json(test::q("{'data':{}}")) << "Missing auth_data";
        QTest::newRow("200 empty token")
            << Reply::json(test::q("{'data':{'auth_data':''}}")) << "Missing auth_data";
        QTest::newRow("token not a text") << Reply::json(test::q("{'data':{'auth_data':5}}"))
                                          << "Something went wrong, please try again later.";
        QTest::newRow("connection closed without answer")
            << Reply::drop() << "Network unavailable, please check your connection.";
    }
    void failuresInTheUsersWords() {
        QFETCH(Reply, reply);
        QFETCH(QString, wording);
        test::RecordingHttpServer server;
        server.on(QStringLiteral("/passport/auth/login"), reply);
        test::PanelClientWorld world({server.base()});
        V2boardClient client(world.api);
        QCOMPARE(wordingOf(failureOf(client.login(QStringLiteral("a@b.c"), QStringLiteral("pw")))), wording);
        QCOMPARE(world.signInShown, 0);
    }

    void refusedConnectionIsNetworkUnavailable() {
        quint16 port = 0;
        {
            test::RecordingHttpServer closed;
            port = closed.port();
        }
        test::PanelClientWorld world({QStringLiteral("http://127.0.0.1:%1").arg(port)});
        // Neither the probe nor the call gets through.
        QCOMPARE(wordingOf(failureOf(V2boardClient(world.api).sendEmailCode(QStringLiteral("a@b.c")))),
                 QStringLiteral("Network unavailable, please check your connection."));
    }

    void receiveTimeOutIsFiveSecondsWithoutBytes() {
        test::VirtualTime time;
        test::RecordingHttpServer server;
        server.on(QStringLiteral("/passport/auth/login"), Reply::hold());
        QNetworkAccessManager manager;
        const test::StartedTask<PanelAnswer> call(
            sendPanelRequest(manager, server.base(),
                             {.method = PanelMethod::post,
                              .path = QStringLiteral("/passport/auth/login"),
                              .body = {{"email", "a"}}},
                             {5s, 5s}));
        QVERIFY(test::waitUntil([&] { return server.journal().size() == 1; }));
        time.advance(4999ms);
        QVERIFY(!test::waitUntil([&] { return call.isDone(); }, 50));
        time.advance(1ms);
        QVERIFY(call.waitDone());
        const PanelTransportError* failure = transportError(call.error());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkError::Kind::timeout);
        // The request reached the server: a POST must not be repeated elsewhere.
        QVERIFY(failure->requestSent());
        QVERIFY(!failure->allowsRetry(PanelMethod::post));
        QCOMPARE(wordingOf(call.error()), QStringLiteral("Request timed out, please try again later."));
        QVERIFY(test::waitUntil([&] { return server.openCount() == 0; }));
    }

    void connectTimeOutIsFiveSecondsWithoutConnection() {
        test::VirtualTime time;
        test::StalledListener stalled;
        QNetworkAccessManager manager;
        const test::StartedTask<PanelAnswer> call(sendPanelRequest(
            manager, stalled.base(),
            {.method = PanelMethod::post, .path = QStringLiteral("/user/order/save")}, {5s, 5s}));
        QVERIFY(!test::waitUntil([&] { return call.isDone(); }, 100));
        time.advance(4999ms);
        QVERIFY(!test::waitUntil([&] { return call.isDone(); }, 50));
        time.advance(1ms);
        QVERIFY(call.waitDone());
        const PanelTransportError* failure = transportError(call.error());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkError::Kind::timeout);
        // Nothing reached a server: even a POST may go to another base.
        QVERIFY(!failure->requestSent());
        QVERIFY(failure->allowsRetry(PanelMethod::post));
    }

    void tokensStayOutOfLogLinesAndMessages() {
        test::RecordingHttpServer server;
        server.on(QStringLiteral("/user/info"), Reply::json(test::q("{'message':'Not logged in'}"), 403));
        server.on(QStringLiteral("/user/getSubscribe"), Reply::drop());
        server.on(QStringLiteral("/client/app/getVersion"),
                  Reply::json(test::q("{'message':'token is error'}"), 403));
        test::LogCapture log;
        test::PanelClientWorld world({server.base()});
        world.tokens.setToken(kSessionToken);
        V2boardClient client(world.api);
        QStringList texts;
        for (const std::exception_ptr& failure :
             {failureOf(client.getSubscribe(kSessionToken)), failureOf(client.getUserInfo(kSessionToken)),
              test::await(client.checkAppVersion(kSubscriptionToken, QStringLiteral("1.0.0"))).error}) {
            QVERIFY(failure);
            texts << wordingOf(failure)
                  << QString::fromUtf8(transportError(failure) ? transportError(failure)->what() : "");
        }
        QVERIFY(test::waitUntil([&] { return world.signInShown == 1; }));
        // Every request carried its token.
        QCOMPARE(server.journal().last().query.queryItemValue(QStringLiteral("token")), kSubscriptionToken);
        texts << log.lines();
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(kSessionToken) && !text.contains(kSubscriptionToken), qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestPanelTransport)
#include "tst_panel_transport.moc"
