/*
 * Feeds the core manager events, logs, delays, loaded providers, crashes and changes of its
 * watched values, then checks the runtime state, the commands sent over a scripted link and the
 * counters behind its callbacks. Each case builds the objects from the clock and link upwards and
 * the manager last, since it is given references to the others; cleanup runs the other way round.
 * The pause before a group refresh runs on virtual time and is stepped to the millisecond, while
 * events sent through the outlet are awaited on the real event loop.
 */
#include "common/debouncer.h"
#include "controller/core_manager.h"
#include "core/controller/core_controller.h"
#include "core/event/core_event_manager.h"
#include "models/core/delay.h"
#include "models/log.h"
#include "models/tracker_info.h"
#include "state/runtime_state.h"
#include "support/scripted_core_link.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// The count is what tells a freshly loaded provider from the listed one of the same name; the
// remaining fields are the same for each provider made here.
ExternalProvider provider(const QString& name, int count) {
    ExternalProvider value;
    value.name = name;
    value.type = u"Proxy"_qs;
    value.count = count;
    value.vehicleType = u"HTTP"_qs;
    value.updateAt = DateTime::parse(u"2024-05-01T08:00:00");
    return value;
}

// Counts the shutdowns asked of the link.
struct ShutdownCountingLink : test::ScriptedCoreLink {
    int shutdowns = 0;
    // Answers at once, so the shutdown that follows a crash needs no waiting before it is counted.
    QCoro::Task<bool> shutdown(bool) override {
        ++shutdowns;
        co_return true;
    }
};

} // namespace

class TestCoreManager : public QObject {
    Q_OBJECT

    std::unique_ptr<test::VirtualTime> m_time;
    std::unique_ptr<ShutdownCountingLink> m_link;
    std::unique_ptr<CoreController> m_core;
    std::unique_ptr<RuntimeState> m_state;
    std::unique_ptr<CoreEventManager> m_events;
    // These four notifiers are the values the manager watches. The tests set them directly, in
    // place of the application's state.
    std::unique_ptr<Notifier<std::optional<qint64>>> m_profileId;
    std::unique_ptr<Notifier<std::optional<SetupState>>> m_setup;
    std::unique_ptr<Notifier<UpdateParams>> m_updateParams;
    std::unique_ptr<Notifier<AppSettingProps>> m_setting;
    std::unique_ptr<CoreManager> m_manager;
    int m_fullSetups = 0;
    int m_configUpdates = 0;
    int m_groupRefreshes = 0;
    // Read through the callback at the moment of the call, so a test may change it after the
    // manager exists.
    bool m_foreground = true;
    QStringList m_notices;

    // The callbacks capture this fixture and only count or collect, so a test sees how often the
    // manager asked for work without that work being done. Construction already has an effect: the
    // current log switch is sent to the core.
    void makeManager() {
        m_manager = std::make_unique<CoreManager>(
            *m_state, *m_core, CoreManagerWatched{*m_profileId, *m_setup, *m_updateParams, *m_setting},
            CoreManagerActions{
                .fullSetup = [this] { ++m_fullSetups; },
                .updateConfigDebounce = [this] { ++m_configUpdates; },
                .updateGroupsDebounce = [this] { ++m_groupRefreshes; },
                .isForeground = [this] { return m_foreground; },
                .showNotifier = [this](const QString& text) { m_notices.append(text); },
            },
            *m_events);
    }

private Q_SLOTS:
    void init() {
        // The virtual clock comes first, so that timers started by the objects below run on it.
        m_time = std::make_unique<test::VirtualTime>();
        m_link = std::make_unique<ShutdownCountingLink>();
        m_core = std::make_unique<CoreController>(*m_link);
        m_state = std::make_unique<RuntimeState>(CheckIp{});
        m_events = std::make_unique<CoreEventManager>();
        m_profileId = std::make_unique<Notifier<std::optional<qint64>>>(
            u"profileId"_qs, [] { return std::optional<qint64>(1); });
        SetupState first;
        // Matches the starting profile id, so the fixture begins with a settled profile and not in
        // the middle of a switch.
        first.profileId = 1;
        m_setup = std::make_unique<Notifier<std::optional<SetupState>>>(
            u"setup"_qs, [first] { return std::optional<SetupState>(first); });
        m_updateParams =
            std::make_unique<Notifier<UpdateParams>>(u"update"_qs, [] { return UpdateParams(); });
        m_setting =
            std::make_unique<Notifier<AppSettingProps>>(u"setting"_qs, [] { return AppSettingProps(); });
        // Cleared before the manager is made, so a callback fired during its construction would
        // show up in the counts.
        m_fullSetups = m_configUpdates = m_groupRefreshes = 0;
        m_foreground = true;
        m_notices.clear();
        makeManager();
    }
    void cleanup() {
        // The manager goes first, while the notifiers and the event outlet it listens to still
        // exist.
        m_manager.reset();
        m_events.reset();
        m_setting.reset();
        m_updateParams.reset();
        m_setup.reset();
        m_profileId.reset();
        m_state.reset();
        m_core.reset();
        m_link.reset();
        m_time.reset();
    }

    void eventsThroughTheOutletReachTheState() {
        m_events->sendEvent(CoreEvent{CoreEventType::request, toJson(TrackerInfo{.id = u"r1"_qs})});
        // Polled, because an event sent through the outlet need not have reached the state when
        // sendEvent returns.
        QVERIFY(test::waitUntil([&] { return m_state->requestsProvider.value().list().size() == 1; }));
        QCOMPARE(m_state->requestsProvider.value().list().first().id, u"r1"_qs);
        // Destroying the manager must end its listening: r2 is sent to an outlet that still
        // exists, but has to leave the list at r1.
        m_manager.reset();
        m_events->sendEvent(CoreEvent{CoreEventType::request, toJson(TrackerInfo{.id = u"r2"_qs})});
        // Something that must not happen cannot be polled for, so the event loop gets a short real
        // wait in which a late delivery would show.
        QTest::qWait(20);
        QCOMPARE(m_state->requestsProvider.value().list().size(), 1);
    }

    void errorLogsAlsoBecomeStatusMessages_data() {
        QTest::addColumn<LogLevel>("level");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("error") << LogLevel::error << u"boom"_qs << QStringList{u"boom"_qs};
        QTest::newRow("info") << LogLevel::info << u"boom"_qs << QStringList{};
        // The value of the token is replaced while its name, the rest of the address and the next
        // parameter stay readable.
        QTest::newRow("error naming an address with its token")
            << LogLevel::error << u"fetch sub.example.org/api?token=s3cr3t&flag=1 failed"_qs
            << QStringList{u"fetch sub.example.org/api?token=(redacted)&flag=1 failed"_qs};
    }
    void errorLogsAlsoBecomeStatusMessages() {
        QFETCH(LogLevel, level);
        QFETCH(QString, payload);
        QFETCH(QStringList, notices);
        m_manager->onLog(Log::app(payload, level));
        // The log is kept whatever its level; the level decides only whether a notice appears as
        // well.
        QCOMPARE(m_state->logsProvider.value().list().size(), 1);
        QCOMPARE(m_notices, notices);
        // The stored line must be redacted too, not just the notice, since the log list can be
        // read later.
        QVERIFY(!m_state->logsProvider.value().list().first().payload.contains(u"s3cr3t"_qs));
    }

    // Each delay restarts the five-second pause. The last one comes at 2 s, so the refresh is due
    // at 7 s: nothing at 6.999 s, although five seconds after the first delay have long passed,
    // and one refresh a millisecond later.
    void delayBurstRefreshesTheGroupsOnceFiveSecondsAfterTheLast() {
        m_manager->onDelay(Delay{u"a"_qs, u"http://t"_qs, 10});
        m_time->advance(1s);
        m_manager->onDelay(Delay{u"b"_qs, u"http://t"_qs, 20});
        m_time->advance(1s);
        m_manager->onDelay(Delay{u"c"_qs, u"http://t"_qs, 30});
        // The delays themselves are stored without any pause, under their test address and then by
        // name, so three names give three entries.
        QCOMPARE(m_state->delayDataSourceProvider.value().value(u"http://t"_qs).size(), 3);
        m_time->advance(4999ms);
        QCOMPARE(m_groupRefreshes, 0);
        m_time->advance(1ms);
        QCOMPARE(m_groupRefreshes, 1);
        // The pause does not repeat: without a new delay there is no further refresh.
        m_time->advance(10s);
        QCOMPARE(m_groupRefreshes, 1);
    }

    // A loaded provider replaces the one of its name; an unknown one changes nothing, and both
    // refresh the groups after the pause.
    void loadedProviderReplacesTheListedOne_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("firstCount");
        // Loading p1 turns its count from 1 into 9.
        QTest::newRow("known") << u"p1"_qs << 9;
        // Loading p9 matches nothing in the list, so the first provider keeps its count of 1.
        QTest::newRow("unknown") << u"p9"_qs << 1;
    }
    void loadedProviderReplacesTheListedOne() {
        QFETCH(QString, name);
        QFETCH(int, firstCount);
        m_state->providersProvider.set({provider(u"p1"_qs, 1), provider(u"p2"_qs, 2)});
        // The core answers with a JSON string that itself holds the provider as JSON text, so the
        // reply is encoded twice and the manager has to decode it twice.
        m_link->reply(ActionMethod::getExternalProvider,
                      toJsonString(serializeJsonText(toJson(provider(name, 9)))));
        m_manager->onLoaded(name);
        QCOMPARE(m_state->providersProvider.value().first().count, firstCount);
        // Replacing must not add a second p1, and an unknown provider must not be appended.
        QCOMPARE(m_state->providersProvider.value().size(), 2);
        m_time->advance(5s);
        QCOMPARE(m_groupRefreshes, 1);
    }

    void unreadableProviderReplyChangesNothing() {
        m_state->providersProvider.set({provider(u"p1"_qs, 1)});
        // The outer reply is a valid JSON string but the text inside is not JSON, so the failure
        // comes at the inner decoding.
        m_link->reply(ActionMethod::getExternalProvider, toJsonString(u"not json"_qs));
        m_manager->onLoaded(u"p1"_qs);
        // Beyond the five-second pause, so a refresh that had been scheduled would have been
        // counted by now. An unreadable reply differs here from an unknown provider, which does
        // refresh the groups.
        m_time->advance(6s);
        QCOMPARE(m_state->providersProvider.value().first().count, 1);
        QCOMPARE(m_groupRefreshes, 0);
    }

    void crashWhileConnectedDisconnectsOnce_data() {
        QTest::addColumn<bool>("foreground");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("foreground") << true << QStringList{u"socket done"_qs};
        // In the background the crash is handled the same way, but no notice is shown.
        QTest::newRow("background") << false << QStringList{};
    }
    void crashWhileConnectedDisconnectsOnce() {
        QFETCH(bool, foreground);
        QFETCH(QStringList, notices);
        m_foreground = foreground;
        // A crash is acted on when the status is connected, so the case has to set that first.
        m_state->coreStatusProvider.set(CoreStatus::connected);
        m_manager->onCrash(u"socket done"_qs);
        QCOMPARE(m_state->coreStatusProvider.value(), CoreStatus::disconnected);
        QCOMPARE(m_notices, notices);
        QCOMPARE(m_link->shutdowns, 1);
        // The first crash left the status at disconnected, so a repeated report adds neither a
        // notice nor another shutdown.
        m_manager->onCrash(u"socket done"_qs);
        QCOMPARE(m_notices, notices);
        QCOMPARE(m_link->shutdowns, 1);
    }

    void watchedValuesDriveTheCore() {
        // At start the current log switch (off) is sent at once.
        QCOMPARE(m_link->sentCount(ActionMethod::stopLog), 1);
        // Turning the switch from off to on sends one startLog, next to the stopLog from
        // construction.
        m_setting->update([](AppSettingProps s) {
            s.openLogs = true;
            return std::optional(s);
        });
        QCOMPARE(m_link->sentCount(ActionMethod::startLog), 1);

        // A setting that is none of the three watched values changes nothing.
        m_setting->update([](AppSettingProps s) {
            s.onlyStatisticsProxy = true;
            return std::optional(s);
        });
        QCOMPARE(m_link->sentCount(ActionMethod::startLog), 1);
        QCOMPARE(m_link->sentCount(ActionMethod::stopLog), 1);

        m_updateParams->update([](UpdateParams p) {
            p.mixedPort = 7891;
            return std::optional(p);
        });
        // The manager calls the callback without any virtual time passing, and a changed port asks
        // for a config update, not for a full set-up.
        QCOMPARE(m_configUpdates, 1);

        m_profileId->set(2);
        // Going from profile 1 to 2 asks for the full set-up on the id alone, before any inputs
        // for profile 2 have arrived.
        QCOMPARE(m_fullSetups, 1);
        // The set-up inputs of the new profile come later (none while they are read): no second set-up.
        m_setup->set(std::nullopt);
        SetupState other;
        other.profileId = 2;
        m_setup->set(other);
        // A further change within profile 2, after its inputs have first arrived, must not count
        // as a switch either.
        other.overrideDns = true;
        m_setup->set(other);
        QCOMPARE(m_fullSetups, 1);
        // The same profile again is no switch; no profile is one.
        m_profileId->set(2);
        QCOMPARE(m_fullSetups, 1);
        m_profileId->set(std::nullopt);
        // From profile 2 to none is a change of id, so the count goes from 1 to 2.
        QCOMPARE(m_fullSetups, 2);
        QCOMPARE(m_configUpdates, 1);
        // The current profile's set-up inputs stay watched for the whole run.
        QCOMPARE(m_setup->watcherCount(), 1);
    }
};

// Runs on a core application without a GUI, which still provides the event loop that the polled
// checks rely on.
QTEST_GUILESS_MAIN(TestCoreManager)
#include "tst_core_manager.moc"
