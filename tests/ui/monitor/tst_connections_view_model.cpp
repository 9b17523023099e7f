// The connections page's list against a scripted core: its one-second rhythm, closing through the
// core, the keyword filter and row-by-row updates by connection id.

#include "core/controller/core_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/date_time_ext.h"
#include "support/model_changes.h"
#include "support/scripted_core_link.h"
#include "support/virtual_time.h"
#include "ui/monitor/connections_view_model.h"
#include "ui/monitor/tracker_info_roles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// The start time is fixed, so two calls with the same arguments give equal connections. Tests rely
// on this to tell an unchanged row from a changed one.
TrackerInfo connection(const QString& id, QList<QString> chains = {}, const QString& process = {}) {
    TrackerInfo info{.id = id, .start = DateTime::parse(u"2024-05-01T08:30:00"), .chains = std::move(chains)};
    info.metadata.network = QStringLiteral("tcp");
    info.metadata.destinationIP = QStringLiteral("192.0.2.10");
    info.metadata.destinationPort = QStringLiteral("443");
    info.metadata.process = process;
    return info;
}

// Reads the ids through the role, top to bottom, as a view would see them.
QStringList ids(const QAbstractItemModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out.append(model.index(row, 0).data(trackerIdRole).toString());
    }
    return out;
}

} // namespace

// Each test gets a fresh link and core from init, scripts an answer, builds the model and then
// moves a virtual clock. No real time passes and nothing carries over between tests.
class TestConnectionsViewModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScriptedCoreLink> m_link;
    // Built on a reference to the link, so it is declared after it and has to be destroyed before
    // it.
    std::unique_ptr<CoreController> m_core;

    // Scripts what the core will say to the next getConnections; the model sees it only when it
    // asks. The list is encoded twice: the object becomes JSON text, and that text is the string
    // the reply carries.
    void answer(const QList<TrackerInfo>& connections) {
        json::object reply;
        reply["connections"] = toJson(connections);
        m_link->reply(ActionMethod::getConnections, json::string(json::serialize(reply)));
    }

private Q_SLOTS:
    void init() {
        m_link = std::make_unique<test::ScriptedCoreLink>();
        m_core = std::make_unique<CoreController>(*m_link);
    }
    void cleanup() {
        // The core goes first because it refers to the link.
        m_core.reset();
        m_link.reset();
    }

    // The next pass starts a second after an answer; a closed page asks no more.
    void asksOneSecondAfterEachAnswerWhileThePageLives() {
        // Declared before the model so that the model's timers run on this clock and are gone
        // before the clock is.
        test::VirtualTime clock;
        answer({connection(QStringLiteral("1"))});
        auto model = std::make_unique<ConnectionsViewModel>(*m_core);
        // Moving by zero runs what is already due: the first request goes out and its answer fills
        // the list.
        clock.advance(0ms);
        QCOMPARE(m_link->sentCount(ActionMethod::getConnections), 1);
        QCOMPARE(ids(*model), QStringList{"1"});
        // Stopping 1 ms short and then adding it pins the period from both sides: no request at
        // 999 ms, the second one at 1000 ms.
        clock.advance(ConnectionsViewModel::pollPeriod - 1ms);
        QCOMPARE(m_link->sentCount(ActionMethod::getConnections), 1);
        clock.advance(1ms);
        QCOMPARE(m_link->sentCount(ActionMethod::getConnections), 2);
        // Destroying the model must also cancel its waiting timer; five more periods would
        // otherwise send further requests.
        model.reset();
        clock.advance(5s);
        QCOMPARE(m_link->sentCount(ActionMethod::getConnections), 2);
    }

    void anUnreadableAnswerKeepsTheListAndTheRhythm() {
        test::VirtualTime clock;
        answer({connection(QStringLiteral("1"))});
        ConnectionsViewModel model(*m_core);
        clock.advance(0ms);
        // The reply is a valid JSON string whose text does not parse, so the failure arises while
        // the list is being read from it.
        m_link->reply(ActionMethod::getConnections, json::string("not json"));
        clock.advance(ConnectionsViewModel::pollPeriod);
        QCOMPARE(ids(model), QStringList{"1"});
        answer({connection(QStringLiteral("2"))});
        // Connection 2 can only appear if the failed pass still scheduled the following one.
        clock.advance(ConnectionsViewModel::pollPeriod);
        QCOMPARE(ids(model), QStringList{"2"});
    }

    // Closing asks the core and refreshes at once without starting a second rhythm.
    void aClosedConnectionDisappearsAtOnce_data() {
        QTest::addColumn<bool>("all");
        QTest::newRow("one") << false;
        QTest::newRow("all") << true;
    }
    void aClosedConnectionDisappearsAtOnce() {
        QFETCH(bool, all);
        test::VirtualTime clock;
        answer({connection(QStringLiteral("1")), connection(QStringLiteral("2"))});
        ConnectionsViewModel model(*m_core);
        clock.advance(0ms);
        // The answer to the refresh has to be scripted before the close call, since the refresh
        // happens inside it.
        answer({connection(QStringLiteral("1"))});
        all ? model.closeAll() : model.closeConnection(QStringLiteral("2"));
        // The clock has not moved since the call, so the list was refreshed without waiting for
        // the period. With closeAll, row 1 stays because the core still reports it: the list shows
        // the answer and is not simply emptied.
        QCOMPARE(ids(model), QStringList{"1"});
        if (all) {
            QCOMPARE(m_link->sentCount(ActionMethod::closeConnections), 1);
        } else {
            // The sent actions also include the list requests, so the closing one is searched for
            // instead of taken by position.
            const auto closing =
                std::find_if(m_link->sent.begin(), m_link->sent.end(), [](const auto& action) {
                    return action.method == ActionMethod::closeConnection;
                });
            QVERIFY(closing != m_link->sent.end());
            // The id travels as a JSON string, quotes included.
            QCOMPARE(json::serialize(closing->data), std::string(R"("2")"));
        }
        // One waiting timer is the ordinary poll; a refresh that started its own rhythm would
        // leave two.
        QCOMPARE(clock.pendingCount(), 1);
    }

    // Each answer moves the rows one by one, keyed by id, never by a reset.
    void answersMoveRowsById_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("one gone, one come") << QStringList{"a", "b", "c"} << QStringList{"a", "c", "d"};
        QTest::newRow("reordered") << QStringList{"a", "b", "c"} << QStringList{"c", "a", "b"};
        QTest::newRow("emptied") << QStringList{"a", "b"} << QStringList{};
        // Ids may repeat in an answer. Both rows named b must appear, so matching by id cannot
        // assume that a key occurs once.
        QTest::newRow("id twice") << QStringList{"a"} << QStringList{"b", "b", "a"};
    }
    void answersMoveRowsById() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        test::VirtualTime clock;
        const auto connections = [](const QStringList& names) {
            QList<TrackerInfo> out;
            for (const QString& name : names) {
                out.append(connection(name));
            }
            return out;
        };
        answer(connections(before));
        ConnectionsViewModel model(*m_core);
        // Checks on every signal that the announced rows agree with the model's real content,
        // which catches wrong indexes in intermediate steps that the final comparison would miss.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Watching starts before the first answer, so the initial fill is covered as well.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        clock.advance(0ms);
        answer(connections(after));
        clock.advance(ConnectionsViewModel::pollPeriod);
        QCOMPARE(ids(model), after);
        QCOMPARE(reset.count(), 0);
    }

    void aChangedConnectionChangesItsRowOnly() {
        test::VirtualTime clock;
        answer({connection(QStringLiteral("a")), connection(QStringLiteral("b"))});
        ConnectionsViewModel model(*m_core);
        clock.advance(0ms);
        // The spies are created after the first fill, so its insertions are not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        TrackerInfo grown = connection(QStringLiteral("b"));
        // The download is the only difference from the earlier b; a is equal to its old self and
        // must stay silent.
        grown.download = 2048;
        answer({connection(QStringLiteral("a")), grown});
        clock.advance(ConnectionsViewModel::pollPeriod);
        QCOMPARE(changed.count(), 1);
        // The first argument of dataChanged is the top left index, here the row of b.
        QCOMPARE(changed.first().first().value<QModelIndex>().row(), 1);
        QCOMPARE(inserted.count(), 0);
    }

    // A connection's age reads in the language the user switched to while the page stayed alive.
    void theAgesFollowTheLanguage() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        test::VirtualTime clock;
        answer({connection(QStringLiteral("a")), connection(QStringLiteral("b"))});
        ConnectionsViewModel model(*m_core);
        clock.advance(0ms);
        test::ModelChanges changes(model);
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        // Subtitle and age are both read while Russian is active. The clock stands still, so only
        // the language can change the words.
        const QString subtitle = model.index(0).data(trackerSubtitleRole).toString();
        const QString age = lastUpdateTimeDesc(connection(QStringLiteral("a")).start);
        // English returns before the first comparison, because a failing QCOMPARE leaves the test
        // at once and later tests would run in Russian.
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        // One change per switch, to Russian and back, each covering both rows and just the
        // subtitle role.
        QCOMPARE(changes.lines(),
                 (QStringList{QStringLiteral("change 0-1 subtitle"), QStringLiteral("change 0-1 subtitle")}));
        QVERIFY(subtitle.startsWith(age) && age != lastUpdateTimeDesc(connection(QStringLiteral("a")).start));
    }

    void keywordsKeepConnectionsHoldingEveryOne_data() {
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("shown");
        // Connection 2 has only the chain and 3 only the process; holding one of the two keywords
        // is not enough.
        QTest::newRow("chain and process") << QStringList{"DIRECT", "curl"} << QStringList{"1"};
        QTest::newRow("unknown") << QStringList{"nobody"} << QStringList{};
        QTest::newRow("none") << QStringList{} << QStringList{"1", "2", "3"};
    }
    void keywordsKeepConnectionsHoldingEveryOne() {
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, shown);
        test::VirtualTime clock;
        answer({connection(QStringLiteral("1"), {QStringLiteral("DIRECT")}, QStringLiteral("curl")),
                connection(QStringLiteral("2"), {QStringLiteral("DIRECT")}, QStringLiteral("wget")),
                connection(QStringLiteral("3"), {QStringLiteral("Proxy")}, QStringLiteral("curl"))});
        ConnectionsViewModel model(*m_core);
        clock.advance(0ms);
        model.setKeywords(keywords);
        // No time passes after setKeywords, so the filter works on the connections already held
        // and not on a new answer.
        QCOMPARE(ids(model), shown);
        model.setKeywords({});
        // Filtered connections are hidden rather than dropped, so clearing the keywords brings all
        // three back.
        QCOMPARE(model.rowCount(), 3);
    }
};

// Models and timers need only a core application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestConnectionsViewModel)
#include "tst_connections_view_model.moc"
