/*
 * Drives the runtime providers of a Store directly and checks their start values, which calls
 * notify watchers, and how the timed parts behave. The tests build a fresh store through
 * startStore, act on a provider, then read it back or count its notifications with countChanges.
 * Tests about loading and IP checks create a VirtualTime before the store and move the clock by
 * hand instead of waiting. In the IP tests the store calls ScriptedIpCheck, which records the
 * cancel token and holds the answer open until the test completes it.
 */
#include "common/common_print.h"
#include "common/completer.h"
#include "models/log.h"
#include "state/store.h"
#include "support/virtual_time.h"

#include <QTest>
#include <limits>

using namespace nelmo;
using namespace std::chrono_literals;
using nelmo::test::VirtualTime;

namespace {

// A public IP check that answers when the test says so.
struct ScriptedIpCheck {
    // Grows by one per call, so its size is the number of checks made so far, and tokens[i]
    // belongs to the same call as answers[i].
    QList<std::shared_ptr<CancelToken>> tokens;
    QList<Completer<Result<IpInfo>>> answers;

    // The returned function captures this, so the object must outlive the store that calls it. The
    // tests declare it before the store, which is therefore destroyed first.
    CheckIp function() {
        return [this](std::shared_ptr<CancelToken> cancel) {
            tokens << cancel;
            answers << Completer<Result<IpInfo>>();
            return answers.last().future();
        };
    }
};

// The AppState is turned into overrides that seed the providers, so a test changes a start value
// by passing its own AppState. Tests that let an IP check run pass their own checkIp.
std::unique_ptr<Store> startStore(CheckIp checkIp = {}, AppState appState = AppState()) {
    return std::make_unique<Store>(StoreServices{std::move(checkIp)}, buildAppStateOverrides(appState));
}

// Returns how many notifications act causes. Only those delivered before act returns are counted,
// and the value itself is ignored. Tests that expect 0 also rely on listen not calling back at
// once with the current value.
template <class T>
int countChanges(Provider<T>& provider, const std::function<void()>& act) {
    int heard = 0;
    // The handle needs a name to stay alive while act runs; a discarded temporary would be gone
    // before the first change.
    auto subscription = provider.listen([&](const T&) { ++heard; });
    act();
    return heard;
}

// The expected log line in checkSequenceAndLogLines spells out both fields, so a change here must
// be repeated there.
const IpInfo somewhere{QStringLiteral("203.0.113.9"), QStringLiteral("NL")};

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data fills the table
// for the slot named without that ending. The class has no fields, so tests share nothing through
// it.
class TestRuntimeState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startValues() {
        auto store = startStore();
        QCOMPARE(store->initProvider.value(), false);
        QCOMPARE(store->backBlockProvider.value(), false);
        QCOMPARE(store->currentPageLabelProvider.value(), PageLabel::dashboard);
        QCOMPARE(store->sortNumProvider.value(), 0);
        QCOMPARE(store->viewSizeProvider.value(), (Size{0, 0}));
        QCOMPARE(store->sideWidthProvider.value(), 0.0);
        QCOMPARE(store->checkIpNumProvider.value(), 0);
        QCOMPARE(store->realTunEnableProvider.value(), false);
        // An absent run time is the stopped state; setStarted further down uses the same
        // convention.
        QCOMPARE(store->runTimeProvider.value(), std::nullopt);
        QCOMPARE(store->localIpProvider.value(), std::nullopt);
        QCOMPARE(store->coreStatusProvider.value(), CoreStatus::connecting);
        QVERIFY(store->groupsProvider.value().isEmpty());
        QVERIFY(store->providersProvider.value().isEmpty());
        QVERIFY(store->packagesProvider.value().isEmpty());
        QVERIFY(store->delayDataSourceProvider.value().isEmpty());
        QVERIFY(store->requestsProvider.value().isEmpty());
        // The lists carry their own limits. boundedListsDropTheOldestAndShareTheirItems depends on
        // 1000 for requests and 30 for traffics.
        QCOMPARE(store->requestsProvider.value().maximum(), 1000);
        QVERIFY(store->logsProvider.value().isEmpty());
        QCOMPARE(store->logsProvider.value().maximum(), 1000);
        QVERIFY(store->trafficsProvider.value().isEmpty());
        QCOMPARE(store->trafficsProvider.value().maximum(), 30);
        QCOMPARE(store->totalTrafficProvider.value(), (Traffic{0, 0}));
        // A fresh store already reports loading with no address, although no check has been asked
        // for yet.
        QCOMPARE(store->networkDetectionProvider.value(), (NetworkDetectionState{true, std::nullopt}));
        QCOMPARE(store->airportProxySwitchingProvider.value(), nullptr);
    }

    // Overrides are matched with the store's providers by name and position. Adding, removing or
    // moving one in buildAppStateOverrides needs the same change in the list below.
    void overridesSeedEachNotifierInOrder() {
        AppState appState;
        // Version and brightness are set so that the last two checks can follow a value from the
        // AppState through the overrides into the store.
        appState.version = 7;
        appState.brightness = Brightness::dark;
        const Overrides overrides = buildAppStateOverrides(appState);
        auto store = startStore({}, appState);
        const QList<ProviderNode*> seeded = {
            &store->initProvider,
            &store->backBlockProvider,
            &store->currentPageLabelProvider,
            &store->packagesProvider,
            &store->sortNumProvider,
            &store->viewSizeProvider,
            &store->sideWidthProvider,
            &store->delayDataSourceProvider,
            &store->groupsProvider,
            &store->checkIpNumProvider,
            &store->systemBrightnessProvider,
            &store->runTimeProvider,
            &store->providersProvider,
            &store->localIpProvider,
            &store->requestsProvider,
            &store->versionProvider,
            &store->logsProvider,
            &store->trafficsProvider,
            &store->totalTrafficProvider,
            &store->realTunEnableProvider,
            &store->systemUiOverlayStyleStateProvider,
            &store->coreStatusProvider,
        };
        // The sizes come first because a failed QCOMPARE leaves the test, so the loop never
        // indexes past the end of a shorter overrides list.
        QCOMPARE(overrides.size(), seeded.size());
        for (qsizetype i = 0; i < seeded.size(); ++i) {
            QCOMPARE(overrides[i].providerName, seeded[i]->name());
        }
        QCOMPARE(store->versionProvider.value(), 7);
        QCOMPARE(store->systemBrightnessProvider.value(), Brightness::dark);
    }

    // Works like a post-increment: the call returns 0 and leaves 1 behind.
    void sortNumAddGivesTheOldValue() {
        auto store = startStore();
        QCOMPARE(store->sortNumProvider.add(), 0);
        QCOMPARE(store->sortNumProvider.value(), 1);
    }

    // Each limit belongs to the smaller mode: 600 is still mobile while 600.5 is laptop, and 840
    // is still laptop while 841 is desktop.
    void viewMode_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<ViewMode>("mode");
        QTest::newRow("600") << 600.0 << ViewMode::mobile;
        QTest::newRow("600.5") << 600.5 << ViewMode::laptop;
        QTest::newRow("840") << 840.0 << ViewMode::laptop;
        QTest::newRow("841") << 841.0 << ViewMode::desktop;
        // Ordered comparisons with NaN are false, so a width that passes no upper limit ends up in
        // the widest mode.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << ViewMode::desktop;
    }
    void viewMode() {
        QFETCH(double, width);
        QFETCH(ViewMode, mode);
        auto store = startStore();
        // The mode is never set directly; it follows from the width. The height is 500 in each row
        // and plays no part.
        store->viewSizeProvider.set(Size{width, 500});
        QCOMPARE(store->viewModeProvider.value(), mode);
        QCOMPARE(store->isMobileViewProvider.value(), mode == ViewMode::mobile);
    }

    void contentWidthIsTheViewLessTheSideBar() {
        auto store = startStore();
        store->sideWidthProvider.set(80);
        // The view is still 0 wide, so the result is 0 - 80 = -80 and is not clamped at zero. Once
        // the view is 900 wide it becomes 900 - 80 = 820.
        QCOMPARE(store->contentWidthProvider.value(), -80.0);
        store->viewSizeProvider.set(Size{900, 600});
        QCOMPARE(store->contentWidthProvider.value(), 820.0);
    }

    // Delays are looked up by URL and then by proxy name. A write notifies only if it changes what
    // is stored: the first 120 counts once, the same 120 again counts zero, and -1 after it counts
    // once.
    void setDelay() {
        auto store = startStore();
        auto& delays = store->delayDataSourceProvider;
        const QString url = QStringLiteral("https://test.example/generate_204");
        QCOMPARE(countChanges(delays, [&] { delays.setDelay(Delay{QStringLiteral("A"), url, 120}); }), 1);
        QCOMPARE(delays.value().find(url)->value(QStringLiteral("A")), std::optional<int>(120));
        QCOMPARE(countChanges(delays, [&] { delays.setDelay(Delay{QStringLiteral("A"), url, 120}); }), 0);
        // A proxy without a delay and an absent value: nothing to store.
        QCOMPARE(countChanges(delays,
                              [&] {
                                  delays.setDelay(Delay{QStringLiteral("B"), url, std::nullopt});
                              }),
                 0);
        // The map changes in place; a copy a watcher kept still holds what it saw.
        const DelayMap seen = delays.value();
        QCOMPARE(countChanges(delays, [&] { delays.setDelay(Delay{QStringLiteral("A"), url, -1}); }), 1);
        QCOMPARE(delays.value().find(url)->value(QStringLiteral("A")), std::optional<int>(-1));
        QCOMPARE(seen.find(url)->value(QStringLiteral("A")), std::optional<int>(120));
    }

    void identityAndValueChangeTests() {
        auto store = startStore();
        // Replacing an empty list with another empty list still notifies, so equal content is not
        // enough to keep groups quiet. The page label below is compared by value and stays silent.
        QCOMPARE(countChanges(store->groupsProvider, [&] { store->groupsProvider.set(QList<Group>()); }), 1);
        QCOMPARE(countChanges(store->currentPageLabelProvider,
                              [&] { store->currentPageLabelProvider.set(PageLabel::dashboard); }),
                 0);
        QCOMPARE(countChanges(
                     store->airportProxySwitchingProvider,
                     [&] {
                         // Both begin calls carry equal arguments and still count separately,
                         // which with end makes 1 + 1 + 1 = 3. After end the value is back to
                         // null.
                         store->airportProxySwitchingProvider.begin(QStringLiteral("G"), QStringLiteral("P"));
                         store->airportProxySwitchingProvider.begin(QStringLiteral("G"), QStringLiteral("P"));
                         store->airportProxySwitchingProvider.end();
                     }),
                 3);
        QCOMPARE(store->airportProxySwitchingProvider.value(), nullptr);
    }

    // Entries are matched by name. An absent provider or an unknown name leaves the list alone and
    // notifies nobody, while a known name swaps the entry. The final list has one element, so the
    // unknown one was not appended either.
    void setProviderReplacesOnlyAKnownName() {
        auto store = startStore();
        ExternalProvider rules{.name = QStringLiteral("rules"), .type = QStringLiteral("Rule")};
        store->providersProvider.set({rules});
        auto& providers = store->providersProvider;
        QCOMPARE(countChanges(providers, [&] { providers.setProvider(std::nullopt); }), 0);
        ExternalProvider other = rules;
        other.name = QStringLiteral("other");
        QCOMPARE(countChanges(providers, [&] { providers.setProvider(other); }), 0);
        ExternalProvider updated = rules;
        updated.count = 12;
        QCOMPARE(countChanges(providers, [&] { providers.setProvider(updated); }), 1);
        QCOMPARE(providers.value(), QList<ExternalProvider>{updated});
    }

    void boundedListsDropTheOldestAndShareTheirItems() {
        auto store = startStore();
        auto& traffics = store->trafficsProvider;
        // Fills the list exactly to its limit with items 0 to 29. The next add has to drop one:
        // item 0 goes, item 1 becomes the first and the size stays 30.
        for (int i = 0; i < 30; ++i) {
            traffics.addTraffic(Traffic{i, i});
        }
        const FixedList<Traffic> before = traffics.value();
        traffics.addTraffic(Traffic{30, 30});
        QCOMPARE(traffics.value().size(), 30);
        QCOMPARE(traffics.value()[0], (Traffic{1, 1}));
        // The list kept from before the add and the new one report the same storage, so an add
        // must not copy the items already held.
        QCOMPARE(traffics.value().storage(), before.storage());

        auto& requests = store->requestsProvider;
        // The bound is inclusive, which makes 1001 adds, one more than the limit, so request 0 is
        // dropped.
        for (int i = 0; i <= 1000; ++i) {
            TrackerInfo request;
            request.id = QString::number(i);
            requests.addRequest(request);
        }
        QCOMPARE(requests.value().size(), 1000);
        QCOMPARE(requests.value()[0].id, QStringLiteral("1"));

        // Clearing notifies once and must keep the limit, or the list would no longer be bounded
        // at 30 afterwards.
        QCOMPARE(countChanges(traffics, [&] { traffics.clear(); }), 1);
        QVERIFY(traffics.value().isEmpty());
        QCOMPARE(traffics.value().maximum(), 30);
    }

    void ownLogLinesJoinTheListQuietly() {
        auto store = startStore();
        auto& logs = store->logsProvider;
        // The in-place add stores the line without telling watchers, while addLog stores and
        // notifies. Both lines are in the list at the end, hence the size of 2.
        QCOMPARE(countChanges(logs, [&] { logs.addLogInPlace(Log::app(QStringLiteral("quiet"))); }), 0);
        QCOMPARE(countChanges(logs, [&] { logs.addLog(Log::app(QStringLiteral("loud"))); }), 1);
        QCOMPARE(logs.value().size(), 2);
    }

    void loadingShowsForAtLeastASecond_data() {
        QTest::addColumn<QList<int>>("script"); // start at 0, then alternately stop/start after these ms
        QTest::addColumn<int>("checkAfterMs");
        QTest::addColumn<bool>("shown");
        // The stop comes at 200 ms and the check at 200 + 799 = 999 ms, one short of the full
        // second. The next row looks at 1000 ms and finds the flag off.
        QTest::newRow("stop at 200 ms: still on at 999") << QList<int>{200} << 799 << true;
        QTest::newRow("stop at 200 ms: off at 1000") << QList<int>{200} << 800 << false;
        // The minimum second has already passed at 1500 ms, so stop takes effect without a further
        // wait.
        QTest::newRow("stop at 1.5 s: off at once") << QList<int>{1500} << 0 << false;
        // The stop at 200 ms would turn the flag off at 1000 ms, but the start at 500 ms cancels
        // that, so it is still on at 5500 ms.
        QTest::newRow("start, stop, start: stays on") << QList<int>{200, 300} << 5000 << true;
        // The second start is at 500 ms, its stop at 600 ms and the check at 1499 ms, which is 999
        // ms after that start. Measured from the first start, the flag would already be off.
        QTest::newRow("restart measures from the new start") << QList<int>{200, 300, 100} << 899 << true;
    }
    void loadingShowsForAtLeastASecond() {
        QFETCH(QList<int>, script);
        QFETCH(int, checkAfterMs);
        QFETCH(bool, shown);
        VirtualTime time;
        auto store = startStore();
        Loading& loading = store->loadingProvider(LoadingTag::profiles);
        loading.start();
        // False because start has already been called above, so the first entry of the script
        // leads to a stop.
        bool starting = false;
        for (int waitMs : script) {
            time.advance(std::chrono::milliseconds(waitMs));
            starting ? loading.start() : loading.stop();
            starting = !starting;
        }
        time.advance(std::chrono::milliseconds(checkAfterMs));
        QCOMPARE(loading.value(), shown);
    }

    void loadingStopWithoutStartEndsAtOnce() {
        VirtualTime time;
        auto store = startStore();
        Loading& loading = store->loadingProvider(LoadingTag::proxies);
        // Raised with set rather than start, so there is no start time to measure a minimum from,
        // and stop clears the flag without the clock moving.
        loading.set(true);
        loading.stop();
        QCOMPARE(loading.value(), false);
    }

    void runTimeTicksRecomputeNothingElse() {
        auto store = startStore();
        // These handles live until the end of the test, so the three derived providers are being
        // watched while the ticks arrive.
        auto isStart = store->isStartProvider.listen([](bool) {});
        auto config = store->configProvider.listen([](const Config&) {});
        auto mode = store->viewModeProvider.listen([](ViewMode) {});
        // Going from no run time to 0 may change whether the store counts as started, so it
        // happens before the counts are taken. Only the 60 ticks after it must cause no
        // recomputation.
        store->runTimeProvider.set(0);
        const auto startComputes = store->isStartProvider.computeCount();
        const auto configComputes = store->configProvider.computeCount();
        const auto modeComputes = store->viewModeProvider.computeCount();
        for (qint64 tick = 1; tick <= 60; ++tick) {
            store->runTimeProvider.set(tick * 1000);
        }
        QCOMPARE(store->isStartProvider.computeCount(), startComputes);
        QCOMPARE(store->configProvider.computeCount(), configComputes);
        QCOMPARE(store->viewModeProvider.computeCount(), modeComputes);
    }

    void realTunEnableOutlivesItsWatchers() {
        auto store = startStore();
        {
            // The watcher is gone before the value is read. Unlike the query in
            // unwatchedFamilyMembersStartAgain, this value must survive without anyone listening.
            auto watcher = store->realTunEnableProvider.listen([](bool) {});
            store->realTunEnableProvider.set(true);
        }
        QCOMPARE(store->realTunEnableProvider.value(), true);
    }

    // Members created per key lose their value with their last watcher, so "hk" is gone after the
    // inner scope. The reference itself stays usable. Names are built from the family and the key.
    void unwatchedFamilyMembersStartAgain() {
        auto store = startStore();
        auto& query = store->queryProvider(QueryTag::proxies);
        QCOMPARE(query.name(), QStringLiteral("queryProvider(QueryTag.proxies)"));
        {
            auto watcher = query.listen([](const QString&) {});
            query.set(QStringLiteral("hk"));
        }
        QCOMPARE(query.value(), QString());
        QCOMPARE(store->isUpdatingProvider(QStringLiteral("profile_7")).name(),
                 QStringLiteral("isUpdatingProvider(profile_7)"));
    }

    // The second call at 100 ms restarts the 300 ms wait, so the check is made at 400 ms: none at
    // 399 ms, one at 400 ms, and no other in the next five seconds.
    void checksAreDebounced() {
        VirtualTime time;
        ScriptedIpCheck ip;
        auto store = startStore(ip.function());
        store->initProvider.set(true);
        store->networkDetectionProvider.startCheck();
        time.advance(100ms);
        store->networkDetectionProvider.startCheck();
        time.advance(299ms);
        QCOMPARE(ip.tokens.size(), 0);
        time.advance(1ms);
        QCOMPARE(ip.tokens.size(), 1);
        time.advance(5s);
        QCOMPARE(ip.tokens.size(), 1);
    }

    // The init flag is still false, so no call is made even long after the wait is over. Tests
    // that expect a check have to set initProvider first.
    void noCheckBeforeInit() {
        VirtualTime time;
        ScriptedIpCheck ip;
        auto store = startStore(ip.function());
        store->networkDetectionProvider.startCheck();
        time.advance(1s);
        QCOMPARE(ip.tokens.size(), 0);
    }

    void checkSequenceAndLogLines() {
        VirtualTime time;
        ScriptedIpCheck ip;
        QStringList lines;
        commonPrint().attach([&](const QString& line, LogLevel) { lines << line; });
        auto store = startStore(ip.function());
        auto& detection = store->networkDetectionProvider;
        store->initProvider.set(true);
        // Begins with a finished result, so the next comparison shows that a running check drops
        // the old address and returns to loading.
        detection.set(NetworkDetectionState{false, somewhere});
        detection.startCheck();
        time.advance(300ms);
        QCOMPARE(detection.value(), (NetworkDetectionState{true, std::nullopt}));
        // Completing the answer updates the value with no further step of the clock.
        ip.answers[0].complete(Result<IpInfo>::success(somewhere));
        QCOMPARE(detection.value(), (NetworkDetectionState{false, somewhere}));
        commonPrint().attach({});
        QCOMPARE(lines, (QStringList{
                            QStringLiteral("[APP] checkIp start"),
                            QStringLiteral("[APP] checkIp res: Result<IpInfo>(data: IpInfo(ip: 203.0.113.9, "
                                           "countryCode: NL), type: ResultType.success, message: )")}));
    }

    // The repeat is skipped only when the store was stopped for the first check and still is for
    // the second. One check in total means skipped, two means it ran.
    void stoppedCheckKeepsTheAddressKnownWhileStopped_data() {
        QTest::addColumn<bool>("previousStarted");
        QTest::addColumn<bool>("nowStarted");
        QTest::addColumn<int>("checks");
        QTest::newRow("stopped after stopped: skipped") << false << false << 1;
        QTest::newRow("stopped after started: runs") << true << false << 2;
        QTest::newRow("started after started: runs") << true << true << 2;
    }
    void stoppedCheckKeepsTheAddressKnownWhileStopped() {
        QFETCH(bool, previousStarted);
        QFETCH(bool, nowStarted);
        QFETCH(int, checks);
        VirtualTime time;
        ScriptedIpCheck ip;
        auto store = startStore(ip.function());
        auto& detection = store->networkDetectionProvider;
        store->initProvider.set(true);
        const auto setStarted = [&](bool started) {
            store->runTimeProvider.set(started ? std::optional<qint64>(1000) : std::nullopt);
        };
        setStarted(previousStarted);
        detection.startCheck();
        time.advance(300ms);
        ip.answers[0].complete(Result<IpInfo>::success(somewhere));
        setStarted(nowStarted);
        detection.startCheck();
        time.advance(300ms);
        QCOMPARE(ip.tokens.size(), checks);
        // The second answer is left open. After one check the first address is still there; after
        // two, the new check has cleared it and is waiting.
        QCOMPARE(detection.value().ipInfo.has_value(), checks == 1);
    }

    void failedCheckShowsLoadingAndLateErrorsDoNotOverwrite() {
        VirtualTime time;
        ScriptedIpCheck ip;
        auto store = startStore(ip.function());
        auto& detection = store->networkDetectionProvider;
        store->initProvider.set(true);
        // Marked as started because a repeat check in a stopped store can be skipped, as the first
        // row of the table above shows.
        store->runTimeProvider.set(1000);

        detection.startCheck();
        time.advance(300ms);
        ip.answers[0].complete(Result<IpInfo>::error(QStringLiteral("boom")));
        // An error ends in the same state as a check still running: loading, with no address.
        QCOMPARE(detection.value(), (NetworkDetectionState{true, std::nullopt}));

        detection.startCheck();
        time.advance(300ms);
        time.advance(10ms);
        // The second check was made 10 ms earlier and has no answer yet. By the time the third one
        // is made, the token of the second must be cancelled.
        detection.startCheck();
        time.advance(300ms);
        QCOMPARE(ip.tokens.size(), 3);
        QVERIFY(ip.tokens[1]->isCancelled());
        ip.answers[2].complete(Result<IpInfo>::success(somewhere));
        QCOMPARE(detection.value(), (NetworkDetectionState{false, somewhere}));
        // The overtaken check's error arrives last: the newer result stays.
        ip.answers[1].complete(Result<IpInfo>::error(QStringLiteral("cancelled")));
        QCOMPARE(detection.value(), (NetworkDetectionState{false, somewhere}));
    }

    void everyServiceFailingLeavesTheValue() {
        VirtualTime time;
        ScriptedIpCheck ip;
        auto store = startStore(ip.function());
        store->initProvider.set(true);
        store->networkDetectionProvider.startCheck();
        time.advance(300ms);
        // This result comes from neither success nor error and is not taken as an answer: the
        // state stays as the start of the check left it.
        ip.answers[0].complete(Result<IpInfo>{});
        QCOMPARE(store->networkDetectionProvider.value(), (NetworkDetectionState{true, std::nullopt}));
    }
};

// Provides a main with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRuntimeState)
#include "tst_runtime_state.moc"
