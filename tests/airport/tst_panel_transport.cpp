// One panel request on its way, against the stand-in panel and its fault knobs: failures of every kind
// as the user reads them (the panel's message, validation, server errors, bodies that are no JSON or
// carry no object, a connection refused, closed or reset), the two time-outs in virtual time (no
// connection, a stalled or dribbling answer), and the tokens kept out of every log line and message.

#include "airport/panel_transport.h"
#include "airport/v2board_client.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/panel_failures.h"
#include "support/raw_http_server.h"
#include "support/stalled_listener.h"
#include "support/standin_panel.h"
#include "support/standin_panel_columns.h"
#include "support/started_task.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using standin_panel::Delivery;
using standin_panel::Fault;
using test::failureOf;
using test::transportError;

namespace {

// Sends single panel requests, some through V2boardClient and some straight through
// sendPanelRequest, to local servers that can be told to misbehave. A fault is set before the call
// starts; the test then takes the exception the call ended with, checks its kind, status or
// wording, and reads the server's journal for what was really sent. The time-out tests put
// VirtualTime in place first, let the request get under way in real time, and then step to one
// millisecond before the limit and onto it. Whether a failed POST may be repeated depends on
// whether the request reached a server, so both cases are checked.
const QString kLoginPath = QStringLiteral("/passport/auth/login");
// The log test searches for exactly this text, so it must stay one that no ordinary message
// contains.
const QString kSubscriptionToken = QStringLiteral("s3cr3t-subscription-token");

// A null pointer means the call succeeded. It gets a text of its own, so an expected failure that
// did not happen shows as a readable mismatch and null never reaches describeErrorForUser.
QString wordingOf(const std::exception_ptr& error) {
    return error ? describeErrorForUser(error) : QStringLiteral("(no failure)");
}

Fault answer(int status, const char* body) {
    return {.status = status, .body = test::q(body)};
}

} // namespace

class TestPanelTransport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test. The expected wordings are English, so the
    // locale has to be loaded by then.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void failuresInTheUsersWords_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("wording");
        // Two fallbacks: the first for a server error with nothing fit to show, the second for a
        // connection that ended without an answer.
        const QString busy = QStringLiteral("Server is busy, please try again later.");
        const QString unavailable = QStringLiteral("Network unavailable, please check your connection.");
        QTest::newRow("500 with the panel's message")
            << answer(500, "{'message':'Plan sold out'}") << "Plan sold out";
        // The first text under errors wins over the general message and over the email's text. By
        // name 'email' would sort before 'password', so it is the order in the body that decides.
        QTest::newRow("422 validation")
            << answer(422,
                      "{'message':'The given data was invalid.','errors':{'password':['The password must "
                      "be at least 8 characters.'],'email':['The email must be a valid email address.']}}")
            << "The password must be at least 8 characters.";
        QTest::newRow("401 to a guest call is a plain refusal")
            << answer(401, "{'message':'Incorrect email or password'}") << "Incorrect email or password";
        QTest::newRow("blank message") << answer(500, "{'message':'  '}") << busy;
        // A message is present here, but it reads like an exception's name, so the user gets the
        // fallback as if there were none.
        QTest::newRow("technical message") << answer(500, "{'message':'SocketException: x'}") << busy;
        QTest::newRow("500 not JSON") << answer(500, "<html>oops</html>") << busy;
        // The status is a success, so the wording blames the answer and not a busy server. Cut-off
        // JSON and an array in place of the object read the same.
        QTest::newRow("200 malformed JSON") << answer(200, "{'data':") << "Invalid login response";
        QTest::newRow("200 data not an object") << answer(200, "{'data':[1]}") << "Invalid login response";
        // Here data is an object, as login expects, and only the field inside it has the wrong
        // type; that ends in the general wording instead.
        QTest::newRow("token not a text")
            << answer(200, "{'data':{'auth_data':5}}") << "Something went wrong, please try again later.";
        QTest::newRow("closed without answer") << Fault{.delivery = Delivery::close} << unavailable;
        QTest::newRow("reset without answer") << Fault{.delivery = Delivery::reset} << unavailable;
    }
    void failuresInTheUsersWords() {
        QFETCH(Fault, fault);
        QFETCH(QString, wording);
        test::StandinPanelFixture panel;
        // The fault stays for every login request. If it applied just once, a repeated POST would
        // meet the panel's normal answer and the failure under test would vanish.
        panel.faults().always(kLoginPath, fault);
        test::PanelClientWorld world({panel.base()});
        V2boardClient client(world.api);
        QCOMPARE(wordingOf(failureOf(
                     client.login(QStringLiteral("demo@example.com"), QStringLiteral("password123")))),
                 wording);
        // No failed login, not even the 401, may ask for a new sign-in: the call was made as a
        // guest, with no session to end.
        QCOMPARE(world.signInShown, 0);
        // A POST that reached the panel is never sent again.
        QCOMPARE(panel.journal().count("POST", kLoginPath), 1);
    }

    void stockValidationReachesTheUser() {
        test::StandinPanelFixture panel;
        test::PanelClientWorld world({panel.base()});
        QCOMPARE(wordingOf(failureOf(V2boardClient(world.api).register_(QStringLiteral("new@example.com"),
                                                                        QStringLiteral("short")))),
                 QStringLiteral("The password must be at least 8 characters."));
    }

    void refusedConnectionIsNetworkUnavailable() {
        test::StandinPanelFixture panel;
        // Starting the panel and then stopping it leaves an address where nothing listens any
        // more, so the connection is refused at once and does not have to time out.
        panel.stop();
        test::PanelClientWorld world({panel.base()});
        // Neither the probe nor the call gets through.
        QCOMPARE(wordingOf(failureOf(V2boardClient(world.api).sendEmailCode(QStringLiteral("a@b.c")))),
                 QStringLiteral("Network unavailable, please check your connection."));
    }

    // Both rows must fail at the same moment. The dribbled answer delivers its head, but its next
    // byte is due after six seconds, later than the five-second limit, so it is as silent as the
    // stalled one.
    void receiveTimeOutIsFiveSecondsWithoutBytes_data() {
        QTest::addColumn<Delivery>("delivery");
        QTest::newRow("stalled") << Delivery::stall;
        QTest::newRow("head, then a byte every six seconds") << Delivery::dribble;
    }
    void receiveTimeOutIsFiveSecondsWithoutBytes() {
        QFETCH(Delivery, delivery);
        // Declared before everything that uses timers: it is in place when the call sets its
        // limits, and it is destroyed last.
        test::VirtualTime time;
        test::StandinPanelFixture panel;
        panel.faults().always(kLoginPath, Fault{.delivery = delivery});
        QNetworkAccessManager manager;
        const test::StartedTask<PanelAnswer> call(sendPanelRequest(
            manager, panel.base(),
            {.method = PanelMethod::post, .path = kLoginPath, .body = {{"email", "a@b.c"}}}, {5s, 5s}));
        // The clock may move only once the request is at the panel. Moved earlier, the five
        // seconds could run out while still connecting, and the failure would be the other kind,
        // with requestSent() false.
        QVERIFY(test::waitUntil([&] { return panel.journal().count("POST", kLoginPath) == 1; }));
        // What has come of the answer by now has come (for the dribble, its head).
        QVERIFY(!test::waitUntil([&] { return call.isDone(); }, 100));
        // 4999 ms and then 1 ms make exactly five seconds. A call finished after the first step
        // timed out too early, and one still open after the second too late; the short wait in
        // between lets an early end show itself.
        time.advance(4999ms);
        QVERIFY(!test::waitUntil([&] { return call.isDone(); }, 50));
        time.advance(1ms);
        QVERIFY(call.waitDone());
        const PanelTransportError* failure = transportError(call.error());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkError::Kind::timeout);
        // The request reached the panel: a POST must not be repeated elsewhere.
        QVERIFY(failure->requestSent());
        QVERIFY(!failure->allowsRetry(PanelMethod::post));
        QCOMPARE(wordingOf(call.error()), QStringLiteral("Request timed out, please try again later."));
        // Reporting the failure is not enough, the connection has to be dropped too. The panel
        // notices that a little later, hence the wait.
        QVERIFY(test::waitUntil([&] { return panel.journal().last(kLoginPath)->aborted; }));
    }

    void connectTimeOutIsFiveSecondsWithoutConnection() {
        test::VirtualTime time;
        test::StalledListener stalled;
        QNetworkAccessManager manager;
        const test::StartedTask<PanelAnswer> call(sendPanelRequest(
            manager, stalled.base(),
            {.method = PanelMethod::post, .path = QStringLiteral("/user/order/save")}, {5s, 5s}));
        // The listener keeps no journal to wait for, so this pause gives the connection attempt
        // time to begin before the clock is moved.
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

    void redirectIsFollowedWithinTheOriginOnly_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("followed");
        // The ports are known only at run time, so the targets hold placeholders that the test
        // replaces. The third row differs from the panel's base in the host's name alone, which is
        // enough to make it another origin.
        QTest::newRow("same origin") << "SAME/user/info" << true;
        QTest::newRow("another port") << "OTHER/user/info" << false;
        QTest::newRow("another host") << "http://localhost:SAMEPORT/user/info" << false;
    }
    void redirectIsFollowedWithinTheOriginOnly() {
        QFETCH(QString, target);
        QFETCH(bool, followed);
        test::StandinPanelFixture panel;
        test::StandinPanelFixture elsewhere;
        const QString session = panel.signIn(QStringLiteral("demo@example.com"));
        // SAMEPORT has to be replaced before SAME, because it begins with the same four letters.
        // The other way round, the address would contain the panel's base followed by a stray
        // PORT.
        target.replace(QStringLiteral("SAMEPORT"), QString::number(panel.url(QStringLiteral("/")).port()))
            .replace(QStringLiteral("SAME"), panel.base())
            .replace(QStringLiteral("OTHER"), elsewhere.base());
        const QString userInfo = QStringLiteral("/user/info");
        // Queued for one request only: if the redirect is followed, the second GET to the same
        // path gets the panel's real answer and not another redirect.
        panel.faults().queue(userInfo, {.status = 302, .headers = {{"Location", target.toUtf8()}}});
        test::PanelClientWorld world({panel.base()});
        world.tokens.setToken(session);
        const std::exception_ptr failure = failureOf(V2boardClient(world.api).getUserInfo(session));

        // A followed redirect makes two GETs on the panel, the redirected one and the one after
        // it; otherwise there is just the first. The other server must see none, since the request
        // carries the session token.
        QCOMPARE(panel.journal().count("GET", userInfo), followed ? 2 : 1);
        QCOMPARE(elsewhere.journal().count("GET", userInfo), 0);
        QCOMPARE(world.signInShown, 0);
        if (followed) {
            QVERIFY(!failure);
            // Within the origin the session token goes along to the second request; without it the
            // panel would treat the call as a guest's.
            QCOMPARE(panel.journal().last(userInfo)->header("Authorization"), session.toUtf8());
            return;
        }
        const PanelTransportError* refused = transportError(failure);
        QVERIFY(refused);
        QCOMPARE(refused->status(), 302);
        const QUrl address(target);
        QVERIFY2(refused->message().contains(address.adjusted(QUrl::RemovePath).toString()),
                 qPrintable(refused->message()));
    }

    void answerOverTheSizeLimitIsRefused_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        const qint64 limit = TransportLimits::defaultMaxBodyBytes;
        // The opening {"data":" is 9 bytes and the closing "} is 2, so with limit - 11 letters the
        // body is exactly as long as the limit.
        const QByteArray padding = "{\"data\":\"" + QByteArray(limit - 11, 'x') + "\"}";
        QTest::newRow("at the limit") << test::RawHttpServer::response(200, padding) << true;
        // Only the announced length is too large, the bytes given with it are few. The refusal
        // must come from the header, without waiting for the rest.
        QTest::newRow("length announced over it")
            << test::RawHttpServer::announcing(limit + 1, "{\"data\":") << false;
        // One space after the JSON makes limit + 1 bytes and is still valid JSON, so nothing but
        // the size can cause the refusal. With no length announced, the bytes have to be counted
        // as they arrive.
        QTest::newRow("chunks without a length over it")
            << test::RawHttpServer::chunked(padding + ' ') << false;
    }
    void answerOverTheSizeLimitIsRefused() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        const test::RawHttpServer server(answer);
        QNetworkAccessManager manager;
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
        const test::StartedTask<PanelAnswer> call(
            sendPanelRequest(manager, base, {.path = QStringLiteral("/user/plan/fetch")}, {5s, 5s}));
        // Real time runs here, and a body of full size has to be received and parsed, so the wait
        // is a generous one.
        QVERIFY(call.waitDone(20000));
        if (accepted) {
            QVERIFY(!call.error());
            // The whole text has to arrive uncut: with a limit of 4 MiB that is 4194304 - 11 =
            // 4194293 characters.
            QCOMPARE(call.value()->data().get_string().size(),
                     std::size_t(TransportLimits::defaultMaxBodyBytes - 11));
            return;
        }
        const PanelTransportError* failure = transportError(call.error());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkError::Kind::tooLarge);
        // The request named no method, so GET in this wording is also the default of the request.
        QCOMPARE(
            wordingOf(call.error()),
            QStringLiteral("The panel's answer to GET /user/plan/fetch is larger than the limit of 4 MiB"));
    }

    void dripFailsAtTheCallsDeadline() {
        test::VirtualTime time;
        test::StandinPanelFixture panel;
        // A byte every 10 ms: no read ever waits long, only the whole call's deadline ends it.
        panel.faults().always(
            kLoginPath,
            Fault{.body = QByteArray(100'000, ' '), .delivery = Delivery::dribble, .dribbleInterval = 10ms});
        QNetworkAccessManager manager;
        const test::StartedTask<PanelAnswer> call(
            sendPanelRequest(manager, panel.base(), {.method = PanelMethod::post, .path = kLoginPath},
                             {.connect = 5s, .receive = 60s, .total = 20s}));
        QVERIFY(test::waitUntil([&] { return panel.journal().count("POST", kLoginPath) == 1; }));
        QVERIFY(!test::waitUntil([&] { return call.isDone(); }, 100));
        time.advance(19999ms);
        QVERIFY(!test::waitUntil([&] { return call.isDone(); }, 100));
        time.advance(1ms);
        QVERIFY(call.waitDone());
        const PanelTransportError* failure = transportError(call.error());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkError::Kind::timeout);
        QCOMPARE(wordingOf(call.error()), QStringLiteral("Request timed out, please try again later."));
        QVERIFY(test::waitUntil([&] { return panel.journal().last(kLoginPath)->aborted; }));
    }

    void tokensStayOutOfLogLinesAndMessages() {
        test::StandinPanelFixture panel;
        const QString session = panel.signIn(QStringLiteral("demo@example.com"));
        panel.faults().always(QStringLiteral("/user/getSubscribe"), Fault{.delivery = Delivery::close});
        // Capturing starts before the client world is built, so lines logged while it is set up
        // are searched too.
        test::LogCapture log;
        test::PanelClientWorld world({panel.base()});
        world.tokens.setToken(session);
        V2boardClient client(world.api);
        const std::exception_ptr closed = failureOf(client.getSubscribe(session));
        // The client still holds the token that the panel no longer accepts, so the next call is
        // refused as an ended session and the sign-in is asked for.
        panel.store().revokeSession(session);
        const std::exception_ptr refused = failureOf(client.getUserInfo(session));
        // checkAppVersion hands its failure back inside the result and does not throw it, so it is
        // read from there and not through failureOf.
        const std::exception_ptr unknownSubscription =
            test::await(client.checkAppVersion(kSubscriptionToken, QStringLiteral("1.0.0"))).error;
        QVERIFY(test::waitUntil([&] { return world.signInShown == 1; }));
        // Every request carried its token.
        QCOMPARE(panel.journal().last(QStringLiteral("/user/info"))->header("Authorization"),
                 session.toUtf8());
        // Had a token never been sent, its absence from the log would prove nothing.
        QCOMPARE(panel.journal()
                     .last(QStringLiteral("/client/app/getVersion"))
                     ->query.queryItemValue(QStringLiteral("token")),
                 kSubscriptionToken);

        QStringList texts = log.lines();
        for (const std::exception_ptr& failure : {closed, refused, unknownSubscription}) {
            QVERIFY(failure);
            // Each failure adds two texts, the user's wording and the raw message. A failure that
            // is no transport error adds an empty second text, which keeps the count the same.
            texts << wordingOf(failure)
                  << QString::fromUtf8(transportError(failure) ? transportError(failure)->what() : "");
        }
        // Three failures with two texts each make six, so more than six means that at least one
        // log line was captured and the search below does not run over an empty log.
        QVERIFY(texts.size() > 6);
        for (const QString& text : std::as_const(texts)) {
            QVERIFY2(!text.contains(session) && !text.contains(kSubscriptionToken), qPrintable(text));
        }
    }
};

// The application object without a GUI supplies the event loop that the network calls and waits
// run on, and needs no display.
QTEST_GUILESS_MAIN(TestPanelTransport)
#include "tst_panel_transport.moc"
