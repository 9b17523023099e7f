/*
 * Drives StatusQueue on a virtual clock to pin down which message is shown when, what cancelling
 * or pressing the button does, and what reaches the log. Messages go in through message, time is
 * moved by hand, and the shown text, id and action label are read back between steps. Each test
 * declares its clock before the queue, so the clock outlives it.
 */
#include "desktop/status_queue.h"
#include "support/log_capture.h"
#include "support/virtual_time.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using nelmo::test::VirtualTime;

class TestStatusQueue : public QObject {
    Q_OBJECT

    std::optional<test::LogCapture> m_log;

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function, so a test sees only the log
    // lines it caused.
    void init() { m_log.emplace(); }
    void cleanup() { m_log.reset(); }

    void oneAtATimeForThreeSecondsEach() {
        VirtualTime time;
        StatusQueue queue;
        queue.message(QStringLiteral("A"));
        time.advance(200ms);
        queue.message(QStringLiteral("B"));
        time.advance(300ms);
        queue.message(QStringLiteral("C"));
        QCOMPARE(queue.shownText(), QStringLiteral("A"));
        // A has been up for 200 + 300 = 500 ms here, so 2499 ms more makes 2999 and A still
        // stands; the next millisecond completes its three seconds.
        time.advance(2499ms);
        QCOMPARE(queue.shownText(), QStringLiteral("A"));
        time.advance(1ms);
        QCOMPARE(queue.shownText(), QStringLiteral("B"));
        // The three seconds of B count from the moment it is shown, not from its arrival at 200
        // ms.
        time.advance(3s);
        QCOMPARE(queue.shownText(), QStringLiteral("C"));
        time.advance(3s);
        QVERIFY(!queue.shown());
        QCOMPARE(queue.shownId(), QString());
        QCOMPARE(m_log->lines(),
                 QStringList({QStringLiteral("[APP] message: A"), QStringLiteral("[APP] message: B"),
                              QStringLiteral("[APP] message: C")}));
    }

    void swipingTheShownMessageShowsTheNextAtOnce() {
        VirtualTime time;
        StatusQueue queue;
        queue.message(QStringLiteral("A"));
        queue.message(QStringLiteral("B"));
        time.advance(1s);
        // Cancelled at 1 s, A gives way without any time passing, and B gets a full 3000 ms (2999
        // + 1) from then on, not just the rest of A's.
        queue.cancel(queue.shownId());
        QCOMPARE(queue.shownText(), QStringLiteral("B"));
        time.advance(2999ms);
        QCOMPARE(queue.shownText(), QStringLiteral("B"));
        time.advance(1ms);
        QVERIFY(!queue.shown());
    }

    void cancellingAWaitingMessageLeavesTheShownOne() {
        VirtualTime time;
        StatusQueue queue;
        queue.message(QStringLiteral("A"));
        const QString shownId = queue.shownId();
        queue.message(QStringLiteral("B"));
        queue.message(QStringLiteral("C"));
        // The id of a waiting message is only known to whoever shows it; here the one shown after A.
        time.advance(3s);
        const QString secondId = queue.shownId();
        QVERIFY(shownId != secondId);
        queue.cancel(secondId);
        QCOMPARE(queue.shownText(), QStringLiteral("C"));
        // A has already run out, so its id matches nothing and C must stay.
        queue.cancel(shownId);
        QCOMPARE(queue.shownText(), QStringLiteral("C"));
    }

    void theButtonRemovesTheMessageBeforeItsActionRuns() {
        VirtualTime time;
        StatusQueue queue;
        // An empty optional means the action never ran, which an empty string could not tell apart
        // from an action that ran with nothing shown.
        std::optional<QString> shownDuringAction;
        queue.message(QStringLiteral("A"), MessageAction{.label = QStringLiteral("Retry"), .action = [&] {
                                                             shownDuringAction = queue.shownText();
                                                         }});
        queue.message(QStringLiteral("B"));
        QCOMPARE(queue.shownActionLabel(), QStringLiteral("Retry"));
        // The action reads the queue while it runs, so it finds B only if A was taken out first.
        // An action that adds a message of its own therefore meets a queue already moved on.
        queue.pressAction(queue.shownId());
        QCOMPARE(shownDuringAction, std::optional(QStringLiteral("B")));
        QCOMPARE(queue.shownText(), QStringLiteral("B"));
        // The label belongs to the message and not to the queue: B came without an action, so no
        // button is left over from A.
        QCOMPARE(queue.shownActionLabel(), QString());
    }

    void theSameTextTwiceShowsTwice() {
        VirtualTime time;
        StatusQueue queue;
        queue.message(QStringLiteral("same"));
        // Equal texts are not merged; each gets its own id and its own turn, and that id is the
        // only thing telling them apart.
        queue.message(QStringLiteral("same"));
        const QString first = queue.shownId();
        time.advance(3s);
        QCOMPARE(queue.shownText(), QStringLiteral("same"));
        QVERIFY(queue.shownId() != first);
    }

    void theLogKeepsAddressesToTheirOrigin() {
        VirtualTime time;
        StatusQueue queue;
        queue.message(QStringLiteral("failed https://example.com/sub?token=SECRET"));
        // Path and query are cut from the address in the log, while the user still sees the whole
        // text.
        QCOMPARE(m_log->lines(), QStringList{QStringLiteral("[APP] message: failed https://example.com")});
        QCOMPARE(queue.shownText(), QStringLiteral("failed https://example.com/sub?token=SECRET"));
    }
};

QTEST_GUILESS_MAIN(TestStatusQueue)
#include "tst_status_queue.moc"
