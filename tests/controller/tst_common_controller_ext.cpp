/*
 * Checks the controller's common work on a virtual clock: run time, traffic reading, guarded runs
 * of operations and the mode switch. Canned replies on the link play the core, while the fakes for
 * settings, records and view hold what the controller reads and writes. What the user would see is
 * gathered by the bridge, and warnings in the log by a listener set up before each test.
 */
#include "common/common_print.h"
#include "controller/global_state.h"
#include "controller/safe_run.h"
#include "l10n/app_localizations.h"
#include "models/log.h"
#include "support/controller_world.h"
#include "support/fake_run_records_access.h"
#include "support/fake_settings_access.h"
#include "support/fake_view_access.h"
#include "support/json_quotes.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestCommonControllerExt : public QObject {
    Q_OBJECT

    test::FakeSettingsAccess m_settings;
    // The fakes come before the world, which points at them, so they outlive it.
    test::FakeRunRecordsAccess m_records;
    test::FakeViewAccess m_viewState;
    std::optional<test::ControllerWorld> m_world;
    QStringList m_warnings;

    // Gives an operation that fails when awaited. Only the pointer is captured, so the text has to
    // be a literal or otherwise outlive the operation.
    static std::function<QCoro::Task<int>()> failing(const char* text) {
        return [text]() -> QCoro::Task<int> {
            throw std::runtime_error(text);
            // Never reached, but it makes the lambda a coroutine: the exception then travels in
            // the task, instead of leaving the call before there is a task.
            co_return 0;
        };
    }

private Q_SLOTS:
    // Messages shown on failure need their wording, so it is loaded once before the first test.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_warnings.clear();
        m_settings = test::FakeSettingsAccess();
        m_records = test::FakeRunRecordsAccess();
        m_viewState = test::FakeViewAccess();
        m_world.emplace(ControllerState{.settings = &m_settings, .records = &m_records, .view = &m_viewState},
                        test::ControllerWorld::Clock::virtualTime);
        // Other levels are dropped, so that the tests can read the first entry as the first
        // warning.
        commonPrint().attach([this](const QString& line, LogLevel level) {
            if (level == LogLevel::warning) {
                m_warnings.append(line);
            }
        });
        // handleStart and handleStop ask the core for these, so every test finds them answered.
        m_world->link.reply(ActionMethod::startListener, true);
        m_world->link.reply(ActionMethod::stopListener, true);
    }
    void cleanup() { m_world.reset(); }

    void runTimeCountsFromTheFirstStartAndEndsWithTheStop() {
        test::await(globalState().handleStart(m_world->core, {}));
        m_world->time->advance(1500ms);
        test::await(globalState().handleStart(m_world->core, {}));
        m_world->time->advance(500ms);
        m_world->controller.updateRunTime();
        // The second start must not reset the count: 1500 ms before it and 500 ms after it make
        // 2000.
        QCOMPARE(m_records.runTime, std::optional<qint64>(2000));
        test::await(globalState().handleStop(m_world->core));
        m_world->controller.updateRunTime();
        // Stopped means no run time at all, which differs from a run time of 0.
        QCOMPARE(m_records.runTime, std::nullopt);
    }

    void trafficAsksWithTheProxiedOnlySetting_data() {
        QTest::addColumn<bool>("onlyProxy");
        QTest::newRow("all") << false;
        QTest::newRow("proxied only") << true;
    }
    void trafficAsksWithTheProxiedOnlySetting() {
        QFETCH(bool, onlyProxy);
        m_settings.setting.onlyStatisticsProxy = onlyProxy;
        m_world->link.reply(ActionMethod::getTraffic, toJsonString(test::q("{'up':3,'down':4}")));
        m_world->link.reply(ActionMethod::getTotalTraffic, toJsonString(test::q("{'up':30,'down':40}")));
        test::await(m_world->controller.updateTraffic());
        QCOMPARE(m_records.traffics.size(), 1);
        QCOMPARE(m_records.traffics.first().up.toDouble(), 3.0);
        QCOMPARE(m_records.totalTraffic.down.toDouble(), 40.0);
        // One update sends exactly two requests, current traffic and total, and both must carry
        // the setting.
        QCOMPARE(m_world->link.sent.size(), 2);
        QCOMPARE(m_world->link.sent.first().data, json::value(onlyProxy));
        QCOMPARE(m_world->link.sent.last().data, json::value(onlyProxy));
    }

    // The loop keeps its pace through a core that answers nonsense.
    void unreadableTrafficKeepsTheLoopGoing() {
        m_world->link.reply(ActionMethod::getTraffic, toJsonString(u"not json"_qs));
        const UpdateTask traffic = [this] { return m_world->controller.updateTraffic(); };
        test::await(globalState().handleStart(m_world->core, {traffic}));
        m_world->time->advance(1s);
        m_world->link.reply(ActionMethod::getTraffic, toJsonString(test::q("{'up':1,'down':2}")));
        m_world->link.reply(ActionMethod::getTotalTraffic, toJsonString(test::q("{'up':1,'down':2}")));
        m_world->time->advance(1s);
        // Unreadable replies add no entry. The single entry can only come from a turn that still
        // ran after the core's answers became readable.
        QCOMPARE(m_records.traffics.size(), 1);
    }

    void safeRunGivesTheValueAndShowsNothing() {
        QStringList calls;
        const RunResult<int> result = test::await(safeRun<int>(
            globalState(),
            [&]() -> QCoro::Task<int> {
                calls << u"run"_qs;
                co_return 7;
            },
            true, std::nullopt, [&] { calls << u"start"_qs; }, [&] { calls << u"end"_qs; }));
        QCOMPARE(result, std::optional<int>(7));
        // The list holds the order as well as the count: onStart before the operation, onEnd after
        // it, each once.
        QCOMPARE(calls, (QStringList{u"start"_qs, u"run"_qs, u"end"_qs}));
        QVERIFY(m_world->bridge.notices.isEmpty() && m_world->bridge.messages.isEmpty() &&
                m_warnings.isEmpty());
    }

    // A failure is logged ("null" without a title) and shown: silently as a status message, else as a
    // message dialog with both buttons; the result is none and onEnd still runs.
    void safeRunReportsAFailure_data() {
        QTest::addColumn<bool>("silence");
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<QString>("logStart");
        QTest::newRow("silent, no title") << true << std::optional<QString>() << u"null ===> "_qs;
        QTest::newRow("dialog, titled")
            << false << std::optional<QString>(u"Import"_qs) << u"Import ===> "_qs;
    }
    void safeRunReportsAFailure() {
        QFETCH(bool, silence);
        QFETCH(std::optional<QString>, title);
        QFETCH(QString, logStart);
        bool ended = false;
        // The error text carries a URL with a token, to see what becomes of it in the log and in
        // the notice.
        const RunResult<int> result = test::await(safeRun<int>(
            globalState(), failing("download failed: https://panel.example/api/sub?token=SECRET"), silence,
            title, {}, [&] { ended = true; }));
        QCOMPARE(result, std::nullopt);
        QVERIFY(ended);
        // The runner's line comes first (the wording adds its own).
        QVERIFY(!m_warnings.isEmpty());
        QVERIFY2(m_warnings.first().startsWith(u"[APP] "_qs + logStart), qPrintable(m_warnings.first()));
        // All lines are joined because a token in any of them would be a leak, not just in the
        // first.
        QVERIFY(!m_warnings.join(u'\n').contains(u"SECRET"_qs));
        if (silence) {
            QCOMPARE(m_world->bridge.notices.size(), 1);
            QVERIFY(m_world->bridge.messages.isEmpty());
            QVERIFY(!m_world->bridge.notices.first().isEmpty());
            QVERIFY(!m_world->bridge.notices.first().contains(u"SECRET"_qs));
        } else {
            QCOMPARE(m_world->bridge.messages.size(), 1);
            QVERIFY(m_world->bridge.notices.isEmpty());
            // The title is set in the only row that is not silent, so it can be dereferenced here.
            QCOMPARE(m_world->bridge.messages.first().title, *title);
            QVERIFY(m_world->bridge.messages.first().cancelable);
        }
    }

    // onStart runs under the same guard as the operation: when it throws, the operation is not
    // started, the result is empty and the failure is logged in the same form.
    void failingOnStartIsReportedLikeTheOperation() {
        bool ran = false;
        const RunResult<void> result = test::await(safeRun<void>(
            globalState(),
            [&]() -> QCoro::Task<void> {
                ran = true;
                co_return;
            },
            true, std::nullopt, [] { throw std::runtime_error("no start"); }));
        QVERIFY(!result);
        QVERIFY(!ran);
        QVERIFY(!m_warnings.isEmpty() && m_warnings.first().startsWith(u"[APP] null ===> no start"_qs));
    }

    // The indicator of the tag is on while the operation runs and off after, also after a failure; a
    // failure shows as a dialog by default.
    void loadingRunHoldsTheIndicator() {
        using Change = std::pair<LoadingTag, bool>;
        // A copy taken in the middle of the run. It holds just the switching on, which shows that
        // the indicator is not turned off too early.
        QList<Change> seenInside;
        const RunResult<int> value = test::await(m_world->controller.loadingRun<int>(
            [&]() -> QCoro::Task<int> {
                seenInside = m_viewState.loadings;
                co_return 1;
            },
            LoadingTag::profiles));
        QCOMPARE(value, std::optional<int>(1));
        QCOMPARE(seenInside, (QList<Change>{{LoadingTag::profiles, true}}));
        test::await(m_world->controller.loadingRun<int>(failing("bad"), LoadingTag::proxies));
        // The list goes on across both runs, and the failed one has its closing false as well.
        QCOMPARE(m_viewState.loadings, (QList<Change>{{LoadingTag::profiles, true},
                                                      {LoadingTag::profiles, false},
                                                      {LoadingTag::proxies, true},
                                                      {LoadingTag::proxies, false}}));
        // Only the failed run shows a dialog; the successful one before it adds none.
        QCOMPARE(m_world->bridge.messages.size(), 1);
        test::await(m_world->controller.loadingRun<int>(failing("bad"), std::nullopt));
        // Without a tag there is no indicator to switch, so the count stays at the four changes
        // above.
        QCOMPARE(m_viewState.loadings.size(), 4);
    }

    void modeCycles_data() {
        QTest::addColumn<Mode>("from");
        QTest::addColumn<Mode>("to");
        QTest::newRow("rule") << Mode::rule << Mode::global;
        QTest::newRow("global") << Mode::global << Mode::direct;
        QTest::newRow("direct") << Mode::direct << Mode::rule;
    }
    void modeCycles() {
        QFETCH(Mode, from);
        QFETCH(Mode, to);
        m_settings.patch.mode = from;
        // A value other than the mode, to show that the switch changes the mode alone and keeps
        // the rest of the patch.
        m_settings.patch.mixedPort = 7899;
        m_world->controller.updateMode();
        QCOMPARE(m_settings.patch.mode, to);
        QCOMPARE(m_settings.patch.mixedPort, 7899);
    }
};

QTEST_GUILESS_MAIN(TestCommonControllerExt)
#include "tst_common_controller_ext.moc"
