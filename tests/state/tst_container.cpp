/*
 * Pins down the rules of the state containers. A Notifier holds a value, a Derived computes one
 * from what it reads through Ref, a Family keeps one provider per argument, and an AsyncNotifier
 * carries loading, data and error. A change is compared with the old value first and then passed
 * on to derived providers and listeners. A Subscription keeps its provider watched for as long as
 * it lives, which decides whether a Derived recomputes at once or on the next read, and when
 * auto-disposed state starts afresh.
 */
#include "state/async_notifier.h"
#include "state/derived.h"
#include "state/family.h"
#include "state/notifier.h"
#include "support/wait.h"

#include <QCoroTimer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// Counts what a listener hears.
template <class T>
struct Heard {
    QList<T> values;
    // Must stay declared after values: with fireImmediately the listener appends while this member
    // is still being initialized. It is also destroyed first, so nothing is appended to a dead
    // list.
    Subscription subscription;

    // The listener captures this, so a Heard has to stay where it was built while it is
    // subscribed.
    Heard(Provider<T>& provider, bool fireImmediately = false)
        : subscription(provider.listen([this](const T& value) { values.append(value); }, fireImmediately)) {}
};

// Suspends until the timer fires, which needs a running event loop. The timer lives in the
// coroutine's frame and so outlasts the caller's statement.
QCoro::Task<int> after(std::chrono::milliseconds delay, int value) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
    co_return value;
}

QCoro::Task<int> failAfter(std::chrono::milliseconds delay) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
    // Thrown after the wait, so the error reaches whoever follows the task and not the caller that
    // started it.
    throw std::runtime_error("no answer");
}

} // namespace

class TestContainer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void equalValueNotifiesNobody() {
        Notifier<int> counter(QStringLiteral("counterProvider"), [] { return 0; });
        Heard<int> heard(counter);
        // Equal to the initial value, so this is no change; of the five calls here, the first
        // set(1) is the one that counts.
        counter.set(0);
        counter.set(1);
        counter.set(1);
        counter.update([](int value) -> std::optional<int> { return value; });
        // Returning nullopt from update leaves the value alone, while the line before returns an
        // equal one; neither notifies.
        counter.update([](int) -> std::optional<int> { return std::nullopt; });
        QCOMPARE(heard.values, QList<int>{1});
        QCOMPARE(counter.value(), 1);
    }

    void nanAlwaysCountsAsAChange() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        Notifier<double> width(QStringLiteral("widthProvider"), [nan] { return nan; });
        int heard = 0;
        auto subscription = width.listen([&](double) { ++heard; });
        // NaN differs from itself, so setting it again counts as a change. The 2.0 after it is the
        // second, and the repeated 2.0 is none.
        width.set(nan);
        width.set(2.0);
        width.set(2.0);
        QCOMPARE(heard, 2);
    }

    void identityNotifiesEveryNewObject() {
        Notifier<QList<int>, IdentityChange> groups(QStringLiteral("groupsProvider"),
                                                    [] { return QList<int>{1}; });
        Heard<QList<int>> heard(groups);
        // The list has equal contents but is a new object, and IdentityChange compares objects, so
        // it notifies.
        groups.set(QList<int>{1});
        QCOMPARE(heard.values.size(), 1);

        auto target = std::make_shared<const int>(7);
        Notifier<std::shared_ptr<const int>, IdentityChange> held(QStringLiteral("heldProvider"),
                                                                  [] { return nullptr; });
        Heard<std::shared_ptr<const int>> heardHeld(held);
        // Three of the five calls notify: the first target, a new object that also holds 7, and
        // the first null. Setting the same pointer or null again does not.
        held.set(target);
        held.set(target);
        held.set(std::make_shared<const int>(7));
        held.set(nullptr);
        held.set(nullptr);
        QCOMPARE(heardHeld.values.size(), 3);
    }

    void listenCanFireImmediately() {
        Notifier<QString> text(QStringLiteral("textProvider"), [] { return QStringLiteral("first"); });
        // With the flag set the listener hears the current value at once, before any change.
        Heard<QString> heard(text, true);
        text.set(QStringLiteral("second"));
        QCOMPARE(heard.values, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    }

    void seedReplacesTheFirstValue() {
        Notifier<int> counter(QStringLiteral("counterProvider"), [] { return 0; });
        // Seeding comes before the first read and takes the place of the builder's 0.
        counter.seed(41);
        QCOMPARE(counter.value(), 41);
    }

    void derivedRecomputesOnlyWhenAnInputItReadChanged() {
        Notifier<bool> useA(QStringLiteral("useAProvider"), [] { return true; });
        Notifier<int> a(QStringLiteral("aProvider"), [] { return 1; });
        Notifier<int> b(QStringLiteral("bProvider"), [] { return 10; });
        // Inputs are collected anew in each computation: while useA is true, b is not read and
        // cannot cause another one.
        Derived<int> chosen(QStringLiteral("chosenProvider"),
                            [&](Ref& ref) { return ref.watch(useA) ? ref.watch(a) : ref.watch(b); });
        Heard<int> heard(chosen);
        QCOMPARE(chosen.computeCount(), 1);

        b.set(11); // not read in the last computation
        QCOMPARE(chosen.computeCount(), 1);
        a.set(2);
        QCOMPARE(chosen.computeCount(), 2);
        // Switches the input from a to b: the value goes from 2 to 11, the b set earlier, and from
        // here on a no longer counts.
        useA.set(false);
        QCOMPARE(chosen.computeCount(), 3);
        a.set(3); // no longer read
        QCOMPARE(chosen.computeCount(), 3);
        QCOMPARE(heard.values, (QList<int>{2, 11}));
    }

    void derivedWithoutWatchersRecomputesOnRead() {
        Notifier<int> a(QStringLiteral("aProvider"), [] { return 1; });
        Derived<int> doubled(QStringLiteral("doubledProvider"), [&](Ref& ref) { return ref.watch(a) * 2; });
        // Nobody watches, so neither change computes anything. The first read gives 3 * 2 = 6 and
        // the second takes the stored result.
        a.set(2);
        a.set(3);
        QCOMPARE(doubled.computeCount(), 0);
        QCOMPARE(doubled.value(), 6);
        QCOMPARE(doubled.value(), 6);
        QCOMPARE(doubled.computeCount(), 1);
    }

    void selectionRecomputesOnlyWhenItsResultChanges() {
        Notifier<std::optional<int>> runTime(QStringLiteral("runTimeProvider"), [] { return std::nullopt; });
        Derived<bool> isStart(QStringLiteral("isStartProvider"), [&](Ref& ref) {
            // Depends on whether there is a value, not on the value itself.
            return ref.select(runTime, [](const std::optional<int>& value) { return value.has_value(); });
        });
        Heard<bool> heard(isStart);
        for (int tick = 0; tick < 60; ++tick) {
            // Sixty changes cause one recomputation, on the first tick, when nothing becomes 0.
            // Together with the initial one that makes two.
            runTime.set(tick * 1000);
        }
        QCOMPARE(isStart.computeCount(), 2);
        runTime.set(std::nullopt);
        QCOMPARE(heard.values, (QList<bool>{true, false}));
    }

    void listenSelectHearsOnlyTheSelection() {
        Notifier<QPair<int, int>> pair(QStringLiteral("pairProvider"), [] { return QPair<int, int>{0, 0}; });
        QList<int> heard;
        auto subscription = listenSelect(
            pair, [](const QPair<int, int>& value) { return value.first; },
            [&](int first) { heard << first; });
        // The first part stays 0, so the listener hears nothing, although the pair itself changed.
        pair.set({0, 1});
        pair.set({2, 1});
        QCOMPARE(heard, QList<int>{2});
    }

    void diamondComputesOnceWithConsistentInputs() {
        Notifier<int> source(QStringLiteral("sourceProvider"), [] { return 1; });
        Derived<int> left(QStringLiteral("leftProvider"), [&](Ref& ref) { return ref.watch(source) + 1; });
        Derived<int> right(QStringLiteral("rightProvider"), [&](Ref& ref) { return ref.watch(source) * 10; });
        QList<QPair<int, int>> seen;
        Derived<int> sum(QStringLiteral("sumProvider"), [&](Ref& ref) {
            const int l = ref.watch(left);
            const int r = ref.watch(right);
            // Records the inputs of each run: a sum computed between the two updates would show up
            // as a mixed pair such as {3, 10}.
            seen.append({l, r});
            return l + r;
        });
        Heard<int> heard(sum);
        // Both sides follow the source, yet the sum runs once with 3 and 20 and its listener hears
        // just 23.
        source.set(2);
        QCOMPARE(seen, (QList<QPair<int, int>>{{2, 10}, {3, 20}}));
        QCOMPARE(heard.values, QList<int>{23});
    }

    void unchangedDerivedStopsThePropagation() {
        Notifier<int> number(QStringLiteral("numberProvider"), [] { return 1; });
        Derived<bool> isOdd(QStringLiteral("isOddProvider"),
                            [&](Ref& ref) { return ref.watch(number) % 2 == 1; });
        Derived<QString> label(QStringLiteral("labelProvider"), [&](Ref& ref) {
            return ref.watch(isOdd) ? QStringLiteral("odd") : QStringLiteral("even");
        });
        Heard<QString> heard(label);
        // 3 and 5 are odd like 1, so isOdd stays true and the label is not computed again. The 4
        // below flips it and gives the second computation.
        number.set(3);
        number.set(5);
        QCOMPARE(label.computeCount(), 1);
        number.set(4);
        QCOMPARE(label.computeCount(), 2);
        QCOMPARE(heard.values, QStringList{QStringLiteral("even")});
    }

    void readersAreToldInTheOrderTheyFirstReadOnceEach() {
        Notifier<int> source(QStringLiteral("sourceProvider"), [] { return 0; });
        QList<int> order;
        // A pair destroys its second member first, so a reader's subscription ends before the
        // reader itself goes.
        std::map<int, std::pair<std::unique_ptr<Derived<int>>, Subscription>> readers;
        const auto addReader = [&](int id) {
            // Each reads the source twice: it must be told once.
            auto reader =
                std::make_unique<Derived<int>>(QStringLiteral("readerProvider"), [&source](Ref& ref) {
                    return ref.watch(source) + ref.watch(source);
                });
            // Listening makes the reader compute and so read the source; that moment sets its
            // place in the order.
            Subscription heard = reader->listen([&order, id](int) { order.append(id); });
            readers[id] = {std::move(reader), std::move(heard)};
        };
        for (int id = 0; id < 10; ++id) {
            addReader(id);
        }
        // Most leave, so that the gaps they leave are closed, and newcomers come after those who stayed.
        for (int id = 0; id < 10; ++id) {
            // Keeps 1, 5 and 9, which leave a remainder of 1 when divided by 4; the other seven
            // are destroyed along with their subscriptions.
            if (id % 4 != 1) {
                readers.erase(id);
            }
        }
        addReader(10);
        addReader(11);
        source.set(1);
        QCOMPARE(order, (QList<int>{1, 5, 9, 10, 11}));
        // Three who stayed and two newcomers make five: reading the source twice does not register
        // a reader twice.
        QCOMPARE(source.node().watcherCount(), 5);
    }

    void aListenerMayChangeAnotherNotifier() {
        Notifier<int> a(QStringLiteral("aProvider"), [] { return 0; });
        Notifier<int> b(QStringLiteral("bProvider"), [] { return 0; });
        QStringList order;
        auto onA = a.listen([&](int value) {
            order << QStringLiteral("a%1").arg(value);
            // Sets b from inside a's listener. The notification of b waits until this listener has
            // returned, which is why "a done" comes before "b10".
            b.set(value * 10);
            order << QStringLiteral("a done");
        });
        auto onB = b.listen([&](int value) { order << QStringLiteral("b%1").arg(value); });
        a.set(1);
        QCOMPARE(order, (QStringList{QStringLiteral("a1"), QStringLiteral("a done"), QStringLiteral("b10")}));
    }

    void familyGivesOneMemberPerArgument() {
        // The builder receives the argument and a finished name, made of the family's name with
        // the argument in brackets.
        Family<QString, Notifier<bool>> isUpdating(
            QStringLiteral("isUpdatingProvider"), [](const QString&, QString name) {
                return std::make_unique<Notifier<bool>>(
                    std::move(name), [] { return false; }, Lifetime::autoDispose);
            });
        // Compares addresses: the same argument must give the same object and not just an equal
        // one.
        QCOMPARE(&isUpdating(QStringLiteral("a")), &isUpdating(QStringLiteral("a")));
        QVERIFY(&isUpdating(QStringLiteral("a")) != &isUpdating(QStringLiteral("b")));
        QCOMPARE(isUpdating(QStringLiteral("profile_7")).node().name(),
                 QStringLiteral("isUpdatingProvider(profile_7)"));
    }

    void autoDisposeStartsAgainWhenTheLastWatcherGoes() {
        Notifier<QString> query(
            QStringLiteral("queryProvider"), [] { return QString(); }, Lifetime::autoDispose);
        Notifier<QString> kept(QStringLiteral("keptProvider"), [] { return QString(); });
        {
            auto first = query.listen([](const QString&) {});
            auto second = kept.listen([](const QString&) {});
            Derived<int> length(QStringLiteral("lengthProvider"),
                                [&](Ref& ref) { return int(ref.watch(query).size()); });
            // A Derived without watchers does not compute, so this listener is what makes length
            // read query and keep it watched.
            auto third = length.listen([](int) {});
            query.set(QStringLiteral("abc"));
            kept.set(QStringLiteral("abc"));
            // Drops one of two watchers; the value has to stay because the other remains.
            first.reset();
            QCOMPARE(query.value(), QStringLiteral("abc")); // still read by `length`
        }
        // With the block's end the last watchers are gone: query starts again from its builder,
        // while kept, which is not auto-disposed, still holds its text.
        QCOMPARE(query.value(), QString());
        QCOMPARE(kept.value(), QStringLiteral("abc"));
    }

    void asyncNotifierTakesItsSourceAndKeepsTheLastData() {
        AsyncNotifier<int>* seen = nullptr;
        int starts = 0;
        auto stopped = std::make_shared<int>(0);
        AsyncNotifier<int> rows(QStringLiteral("rowsProvider"), [&](AsyncNotifier<int>& target) {
            seen = &target;
            ++starts;
            // A shared_ptr made from null with a deleter still runs that deleter when it is
            // released, so this handle holds no object and simply counts how often the source is
            // stopped.
            return std::shared_ptr<void>(nullptr, [stopped](void*) { ++*stopped; });
        });
        QList<AsyncValue<int>> heard;
        {
            auto subscription = rows.listen([&](const AsyncValue<int>& value) { heard << value; });
            QVERIFY(rows.value().isLoading());
            QCOMPARE(rows.value().valueOrNull(), nullptr);
            seen->setData(3);
            // Neither loading nor an error erases the last data, so the 3 can still be read beside
            // the error text.
            seen->setLoading();
            seen->setError(std::make_exception_ptr(std::runtime_error("broken")));
            QCOMPARE(*rows.value().valueOrNull(), 3);
            QCOMPARE(errorText(rows.value().error), QStringLiteral("broken"));
        }
        // The data, the loading and the error are heard; the initial loading state is not, as
        // listening did not ask for the current value.
        QCOMPARE(heard.size(), 3);
        QCOMPARE(*stopped, 1);
        // The subscription's end stopped the source and dropped the 3. Reading now starts it
        // afresh, and the read after that does not start it a third time.
        QVERIFY(rows.value().isLoading());
        QCOMPARE(rows.value().valueOrNull(), nullptr);
        QCOMPARE(starts, 2);
    }

    void asyncNotifierIgnoresStaleCompletions() {
        // Has no source of its own and no watchers here, so keepAlive is what holds its value
        // between reads.
        AsyncNotifier<int> value(QStringLiteral("valueProvider"), {}, Lifetime::keepAlive);
        value.follow(after(60ms, 1));
        // Following a new task makes the older one stale: this one delivers 2 after 10 ms, and the
        // 1 that arrives at about 60 ms must be dropped.
        value.follow(after(10ms, 2));
        QVERIFY(test::waitUntil([&] { return value.value().valueOrNull() != nullptr; }));
        // Waits well past the 60 ms of the first task, so that its late result has had its chance
        // to do harm.
        QTest::qWait(100);
        QCOMPARE(*value.value().valueOrNull(), 2);

        value.follow(failAfter(10ms));
        // Following a task turns the state to loading at once but keeps the 2, which also survives
        // the failure that comes later.
        QCOMPARE(*value.value().valueOrNull(), 2);
        QVERIFY(value.value().isLoading());
        QVERIFY(test::waitUntil([&] { return value.value().hasError(); }));
        QCOMPARE(*value.value().valueOrNull(), 2);
    }

    void asyncResultAfterDisposalIsIgnored() {
        auto value = std::make_unique<AsyncNotifier<int>>(QStringLiteral("valueProvider"),
                                                          AsyncNotifier<int>::Source{});
        value->follow(after(10ms, 1));
        // Destroys the notifier while its task is still waiting on the timer.
        value.reset();
        // Lets the 10 ms pass so that the task finishes with its notifier gone. Nothing is
        // compared: the slot passes if that completion touches no destroyed object and the program
        // goes on.
        QTest::qWait(50);
    }
};

QTEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
