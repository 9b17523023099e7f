/*
 * Plants faults on a running panel, sends it real HTTP requests and checks both ends: what the
 * client received, and what the panel kept in its store and journal. A queued fault is used up by
 * one request to its path, while a lasting one stays until it is cleared, so a fault has to be
 * planted before the request it is meant for. On the client side, status 0 together with a network
 * error stands for no usable HTTP answer. Each test function, and each data row, builds its own
 * panel, so no fault or journal entry carries over.
 */
#include "support/http_call.h"
#include "support/json_quotes.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace nelmo;
using namespace std::chrono_literals;
using standin_panel::Delivery;
using standin_panel::Fault;
using test::q;

// QTest keeps data columns through Qt's meta-type system, and connectionEndsWithoutAnAnswer_data()
// has a column of this type. The macro specialises a Qt template, so it stands outside any
// namespace and spells the type out in full.
Q_DECLARE_METATYPE(nelmo::standin_panel::Delivery)

namespace {

// Faults and journal entries are both keyed by this path, so planting, requesting and looking up
// must all use the same text.
const QString kPing = QStringLiteral("/guest/comm/ping");
// The address must not be in the demo data: the tests below take its presence in the store as
// proof that the request was handled.
const QByteArray kRegistration = q("{'email': 'new@example.com', 'password': 'password123'}");

} // namespace

// The fault knobs: what a panel does instead of its stock answer.
class TestFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacedAnswer_data() {
        QTest::addColumn<int>("faultStatus");        // 0: none
        QTest::addColumn<QByteArray>("faultBody");   // null: none
        QTest::addColumn<QByteArray>("extraHeader"); // "name: value", or empty
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("status and message")
            << 500 << q("{'message':'Down for maintenance'}") << QByteArray() << 500
            << q("{'message':'Down for maintenance'}") << QByteArray("application/json");
        // The content type stays application/json although the body is HTML: replacing the body
        // alone leaves the stock status and headers in place.
        QTest::newRow("body that is no JSON")
            << 0 << QByteArray("<html>busy</html>") << QByteArray() << 200 << QByteArray("<html>busy</html>")
            << QByteArray("application/json");
        // A fault that sets only a status drops the stock body too, so the client gets a 502 with
        // nothing in it rather than a 502 carrying the pong.
        QTest::newRow("status without a body")
            << 502 << QByteArray() << QByteArray() << 502 << QByteArray("") << QByteArray("application/json");
        // A fault's header takes the place of the stock header of that name, while status and body
        // stay as they were.
        QTest::newRow("header over the stock answer")
            << 0 << QByteArray() << QByteArray("Content-Type: text/html") << 200 << q("{'data':'pong'}")
            << QByteArray("text/html");
    }
    void replacedAnswer() {
        QFETCH(int, faultStatus);
        QFETCH(QByteArray, faultBody);
        QFETCH(QByteArray, extraHeader);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        test::StandinPanelFixture panel;
        Fault fault;
        if (faultStatus != 0) {
            fault.status = faultStatus;
        }
        // Null is tested rather than empty, because QByteArray("") is not null and would be
        // planted as a deliberately empty body.
        if (!faultBody.isNull()) {
            fault.body = faultBody;
        }
        if (!extraHeader.isEmpty()) {
            // "Content-Type: text/html" splits into "Content-Type" and " text/html", and trimming
            // removes the blank. Only the first two parts are used, so a row's value must not
            // contain a colon itself.
            const QList<QByteArray> parts = extraHeader.split(':');
            fault.headers.append({parts[0], parts[1].trimmed()});
        }
        panel.faults().queue(kPing, fault);
        const auto answer = test::panelCall("GET", panel.url(kPing));
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.body, body);
        QCOMPARE(answer.header("Content-Type"), contentType);
    }

    // A replaced answer means the request was not handled, unless the fault says it still was.
    void replacedAnswerAndTheStore_data() {
        QTest::addColumn<bool>("stillHandled");
        QTest::newRow("not handled") << false;
        QTest::newRow("still handled") << true;
    }
    // Both rows get the same replaced body, so the answer cannot show whether the registration
    // ran. Only the account lookup tells them apart: null when the handler was skipped, non-null
    // when it ran.
    void replacedAnswerAndTheStore() {
        QFETCH(bool, stillHandled);
        test::StandinPanelFixture panel;
        panel.faults().queue(QStringLiteral("/passport/auth/register"),
                             {.body = q("{'data':true}"), .stillHandled = stillHandled});
        const auto answer = test::panelCall("POST", panel.url("/passport/auth/register"), kRegistration);
        QCOMPARE(answer.body, q("{'data':true}"));
        QCOMPARE(panel.store().findAccountByEmail(QStringLiteral("new@example.com")) != nullptr,
                 stillHandled);
    }

    void queuedFaultsComeFirstThenTheLastingOne() {
        test::StandinPanelFixture panel;
        panel.faults().queue(kPing, {.status = 500});
        panel.faults().queue(kPing, {.status = 503});
        panel.faults().always(kPing, {.status = 502});
        QList<int> statuses;
        for (int i = 0; i < 4; ++i) {
            statuses.append(test::panelCall("GET", panel.url(kPing)).status);
        }
        // The lasting 502 was planted last but waits until the queue is empty: requests one and
        // two take 500 and 503, and requests three and four both get 502.
        QCOMPARE(statuses, (QList<int>{500, 503, 502, 502}));
        panel.faults().clear(kPing);
        QCOMPARE(test::panelCall("GET", panel.url(kPing)).status, 200);
    }

    void delayHoldsTheAnswerBack() {
        test::StandinPanelFixture panel;
        panel.faults().queue(kPing, {.delay = 300ms});
        QElapsedTimer clock;
        clock.start();
        const auto answer = test::panelCall("GET", panel.url(kPing));
        QCOMPARE(answer.body, q("{'data':'pong'}"));
        // Only a lower bound is checked, since a busy machine may add any amount of time. The
        // clock starts before the request, so the full delay lies inside the measured span.
        QVERIFY(clock.elapsed() >= 300);
    }

    void heldAnswerWaitsForItsGate() {
        test::StandinPanelFixture panel;
        const auto gate = std::make_shared<standin_panel::AnswerGate>();
        panel.faults().queue(kPing, {.heldUntil = gate});
        // One queued fault per request, both tied to the same gate: the first call uses up a fault
        // even though its client gives up, and the second call needs one of its own.
        panel.faults().queue(kPing, {.heldUntil = gate});
        QCOMPARE(test::httpCall("GET", panel.url(kPing), {}, {}, 300ms).status, 0);
        // Armed before the call, because panelCall() comes back only once the answer is in. The
        // gate is also the timer's context object, so the timer cannot fire on a gate that is
        // gone.
        QTimer::singleShot(50ms, gate.get(), &standin_panel::AnswerGate::open);
        QCOMPARE(test::panelCall("GET", panel.url(kPing)).body, q("{'data':'pong'}"));
    }

    void stalledAnswerNeverComesAndTheGiveUpIsJournaled() {
        test::StandinPanelFixture panel;
        panel.faults().queue(kPing, {.delivery = Delivery::stall});
        const auto answer = test::httpCall("GET", panel.url(kPing), {}, {}, 300ms);
        QCOMPARE(answer.status, 0);
        QVERIFY(answer.error != QNetworkReply::NoError);
        // The panel learns of the client's departure a little after the client has returned, hence
        // the polling. The entry itself already exists, as a request is journaled before its
        // answer is due.
        QVERIFY(test::waitUntil([&] { return panel.journal().last(kPing)->aborted; }));
    }

    void dribbledBody_data() {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("clientIdleMs");
        QTest::addColumn<bool>("complete");
        // What matters is the gap between pieces against the client's limit: 20 ms stays far below
        // 2000 ms, while in the next row a 2000 ms gap outlasts a limit of 300 ms.
        QTest::newRow("client waits long enough") << 20 << 2000 << true;
        QTest::newRow("client's read time-out") << 2000 << 300 << false;
    }
    void dribbledBody() {
        QFETCH(int, intervalMs);
        QFETCH(int, clientIdleMs);
        QFETCH(bool, complete);
        test::StandinPanelFixture panel;
        panel.faults().queue(
            kPing, {.delivery = Delivery::dribble, .dribbleInterval = std::chrono::milliseconds(intervalMs)});
        const auto answer =
            test::httpCall("GET", panel.url(kPing), {}, {}, std::chrono::milliseconds(clientIdleMs));
        QCOMPARE(answer.error == QNetworkReply::NoError, complete);
        QCOMPARE(answer.body == q("{'data':'pong'}"), complete);
        // The flag must end up as the opposite of `complete`: false after a full answer, true once
        // the client has left in the middle of one.
        QVERIFY(test::waitUntil([&] { return panel.journal().last(kPing)->aborted != complete; }));
    }

    // The request is handled, then the connection ends without a byte of the answer. The fault lasts:
    // the client's HTTP stack sends a request once more when a connection ends before any answer.
    void connectionEndsWithoutAnAnswer_data() {
        QTest::addColumn<Delivery>("delivery");
        QTest::newRow("closed") << Delivery::close;
        QTest::newRow("reset") << Delivery::reset;
    }
    void connectionEndsWithoutAnAnswer() {
        QFETCH(Delivery, delivery);
        test::StandinPanelFixture panel;
        panel.faults().always(QStringLiteral("/passport/auth/register"), {.delivery = delivery});
        const auto answer = test::panelCall("POST", panel.url("/passport/auth/register"), kRegistration);
        QCOMPARE(answer.status, 0);
        QVERIFY(answer.error != QNetworkReply::NoError);
        // Holds even when the client sends the request twice: a second registration of the address
        // is refused, but the account made by the first one stays.
        QVERIFY(panel.store().findAccountByEmail(QStringLiteral("new@example.com")));
        // Here the panel ended the connection itself; `aborted` is kept for a client that leaves
        // before its answer is complete.
        QVERIFY(!panel.journal().last(QStringLiteral("/passport/auth/register"))->aborted);
    }

private:
    // As a member it is set up before the first test function and outlives every panel created in
    // them.
    test::TempHome m_home;
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
