/*
 * Checks how delay tests are batched, which node and URL each one ends up with, and what is
 * recorded before and after an answer. A fake set of actions holds every core call open until the
 * test answers it, so the calls in flight can be counted at chosen moments. Each test starts the
 * coroutine through noteEnd, looks at the fake's logs, calls answerAll and looks again. No event
 * loop runs in between: answering resumes the waiting code directly.
 */
#include "common/completer.h"
#include "ui/proxies/delay_tests.h"

#include <QTest>

using namespace nelmo;

namespace {

// The fallback when neither a group nor the caller gives a URL. Expected values use it to show
// that this fallback was taken.
const QString kAppTestUrl = QStringLiteral("https://app.test/generate_204");

// Answers only when the test says so, so that what runs at once can be observed.
class FakeDelayActions final : public DelayTestActions {
public:
    QList<Group> groupList;
    OrderedMap<QString, QString> selections;
    // (test URL, node) of each core call, with the number of calls in flight when it was made.
    QList<std::pair<QString, QString>> asked;
    // Runs parallel to "asked": entry i belongs to call i. A 0 marks a call made when no earlier
    // one was still open, as at the start of a batch.
    QList<int> inFlightAtCall;
    QList<Delay> recorded;
    // One entry for each addSortNum call, holding the calls still open at that moment. Its length
    // tells how often sorting was triggered, and a 0 that it came after the last answer.
    QList<int> inFlightAtSort;

    QList<Group> groups() const override { return groupList; }
    std::optional<Profile> currentProfile() const override {
        Profile profile;
        profile.selectedMap = selections;
        return profile;
    }
    QString getRealTestUrl(const std::optional<QString>& url) const override {
        return url && !url->trimmed().isEmpty() ? url->trimmed() : kAppTestUrl;
    }
    // QCoro tasks start at once, so the logging is done by the time the caller gets the task back.
    // The count is taken before this call joins m_pending and so leaves it out.
    QCoro::Task<Delay> getDelay(QString testUrl, QString proxyName) override {
        asked.append({testUrl, proxyName});
        inFlightAtCall.append(int(m_pending.size()));
        Completer<Delay> answer;
        // The stored completer is a copy and shares its result with the local one. Completing it
        // in answerAll is what wakes the co_await below.
        m_pending.append({answer, Delay{proxyName, testUrl, 0}});
        auto waiting = answer.future();
        co_return co_await waiting;
    }
    void setDelay(const Delay& delay) override { recorded.append(delay); }
    int addSortNum() override {
        inFlightAtSort.append(int(m_pending.size()));
        return int(inFlightAtSort.size() - 1);
    }

    qsizetype pendingCount() const { return m_pending.size(); }
    // Answers every call in flight with the value, or fails them when there is none.
    void answerAll(std::optional<int> value) {
        // The list is emptied before anything is answered. The last answer of a batch starts the
        // next batch within this loop, and those new calls must land in m_pending and stay open
        // instead of being answered here or disturbing the iteration.
        const auto pending = std::exchange(m_pending, {});
        for (auto [answer, delay] : pending) {
            if (value) {
                delay.value = value;
                answer.complete(delay);
            } else {
                answer.completeError(std::make_exception_ptr(std::runtime_error("link closed")));
            }
        }
    }

private:
    QList<std::pair<Completer<Delay>, Delay>> m_pending;
};

// The flag turns true only if the task ends without an exception. It is held by reference, so the
// caller's bool must outlive the task.
QCoro::Task<void> noteEnd(QCoro::Task<void> task, bool& ended) {
    co_await task;
    ended = true;
}

QList<QString> numberedNames(int count) {
    QList<QString> names;
    for (int i = 0; i < count; ++i) {
        names.append(QStringLiteral("node %1").arg(i));
    }
    return names;
}

Group groupNamed(QString name, GroupType type, std::optional<QString> now,
                 std::optional<QString> testUrl = {}) {
    return {.type = type,
            .all = {},
            .now = std::move(now),
            .hidden = false,
            .testUrl = std::move(testUrl),
            .name = std::move(name)};
}

} // namespace

class TestDelayTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 250 names, one of them twice: batches of 100, 100 and 50, each after the previous one has ended.
    void batchesOneAfterAnother() {
        FakeDelayActions actions;
        QList<QString> names = numberedNames(250);
        // The list now has 251 entries with "node 3" twice. If the repeat were tested as well, the
        // last batch would be 51 instead of 50.
        names.insert(10, names.at(3));
        bool ended = false;
        auto running = noteEnd(delayTest(actions, names, std::nullopt), ended);

        for (const qsizetype batch : {100, 100, 50}) {
            QCOMPARE(actions.pendingCount(), batch);
            QVERIFY(actions.inFlightAtSort.isEmpty());
            actions.answerAll(42);
        }
        QVERIFY(ended);
        QCOMPARE(actions.asked.size(), 250);
        // Calls 100 and 200 open the second and third batch. Finding nothing in flight there
        // proves that a batch waits for all of the one before, not just for a free slot.
        QCOMPARE(actions.inFlightAtCall.at(100), 0);
        QCOMPARE(actions.inFlightAtCall.at(200), 0);
        QCOMPARE(actions.inFlightAtSort, QList<int>{0});
    }

    void emptyListStillSortsAgain() {
        FakeDelayActions actions;
        bool ended = false;
        auto running = noteEnd(delayTest(actions, {}, std::nullopt), ended);
        // With nothing to test the coroutine never waits, so it has ended before anyone answers,
        // and the sort number still goes up once.
        QVERIFY(ended);
        QVERIFY(actions.asked.isEmpty());
        QCOMPARE(actions.inFlightAtSort, QList<int>{0});
    }

    // A test shows as running, then as its answer; a failure of one test is -1 for that node only.
    void recordsRunningThenResult_data() {
        QTest::addColumn<std::optional<int>>("answer");
        QTest::addColumn<int>("recorded");
        // An empty optional makes answerAll fail the calls with an exception, which has to be
        // recorded as -1 and must not escape from delayTest.
        QTest::newRow("answered") << std::optional<int>(87) << 87;
        QTest::newRow("failed") << std::optional<int>() << -1;
    }
    void recordsRunningThenResult() {
        QFETCH(std::optional<int>, answer);
        QFETCH(int, recorded);
        FakeDelayActions actions;
        bool ended = false;
        auto running = noteEnd(delayTest(actions, {"a", "b"}, std::nullopt), ended);
        QCOMPARE(actions.recorded, (QList<Delay>{{"a", kAppTestUrl, 0}, {"b", kAppTestUrl, 0}}));
        actions.answerAll(answer);
        QVERIFY(ended);
        // The first two records are the running marks with value 0, checked above before any
        // answer was given. What follows are the results, in the order of the names.
        QCOMPARE(actions.recorded.mid(2),
                 (QList<Delay>{{"a", kAppTestUrl, recorded}, {"b", kAppTestUrl, recorded}}));
    }

    // Which node is tested under which URL.
    void resolvesNestedGroups_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("givenUrl");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain node, no URL anywhere")
            << "HK 01" << std::optional<QString>() << "HK 01" << kAppTestUrl;
        QTest::newRow("plain node, the group's URL")
            << "HK 01" << std::optional<QString>("https://group.test") << "HK 01"
            << "https://group.test";
        // Proxy selects Auto and Auto selects JP 02, so two steps lead to the node. Auto's own URL
        // wins over the one passed in.
        QTest::newRow("selector to URL test")
            << "Proxy" << std::optional<QString>("https://group.test") << "JP 02"
            << "https://auto.test";
        QTest::newRow("URL test group without its own URL")
            << "Fallback" << std::optional<QString>() << "US 03" << kAppTestUrl;
        // An empty name leads to no call at all, and the task still has to end. An empty expected
        // node stands for this case.
        QTest::newRow("no name") << "" << std::optional<QString>() << ""
                                 << "";
    }
    void resolvesNestedGroups() {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, givenUrl);
        QFETCH(QString, node);
        QFETCH(QString, url);
        FakeDelayActions actions;
        actions.groupList = {groupNamed("Proxy", GroupType::Selector, "Auto"),
                             groupNamed("Auto", GroupType::URLTest, "JP 02", "https://auto.test"),
                             groupNamed("Fallback", GroupType::Fallback, "US 03")};
        bool ended = false;
        auto running = noteEnd(proxyDelayTest(actions, name, givenUrl), ended);
        actions.answerAll(10);
        QVERIFY(ended);
        const QList<std::pair<QString, QString>> expected =
            node.isEmpty() ? QList<std::pair<QString, QString>>{}
                           : QList<std::pair<QString, QString>>{{url, node}};
        QCOMPARE(actions.asked, expected);
    }
};

QTEST_GUILESS_MAIN(TestDelayTests)
#include "tst_delay_tests.moc"
