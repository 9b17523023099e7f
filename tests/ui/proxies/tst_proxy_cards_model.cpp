/*
 * Checks how a list model of proxy cards tells its views about changed delays, marks and rows. A
 * delay can be read back at once, but its dataChanged signal is queued, so the tests post delays,
 * deliver the queued calls by hand and then compare the signals recorded by a spy. New rows are
 * compared as lines of text describing each insert, remove, move and change. One model serves all
 * the tests, and it is put back to four rows, a, b, c and b, before each of them. A model tester
 * stays attached to catch broken model rules along the way.
 */
#include "support/model_changes.h"
#include "ui/proxies/delay_texts.h"
#include "ui/proxies/proxy_cards_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

ProxyCardRow cardRow(const QString& name, std::optional<int> delay = {}) {
    // The description equals the type and the region is left at its default, so a test that
    // changes one of these fields sees only that field's roles.
    return {Proxy{name, QStringLiteral("Trojan"), {}}, QStringLiteral("Trojan"), delay};
}

// The rows and roles of every dataChanged, in order.
QList<std::pair<int, QList<int>>> changes(const QSignalSpy& spy) {
    // Argument 0 of dataChanged is the top left index and argument 2 the list of roles. The last
    // row is left out, so this suits signals that cover a single row.
    QList<std::pair<int, QList<int>>> out;
    for (const QList<QVariant>& signal : spy) {
        out.append({signal.at(0).toModelIndex().row(), signal.at(2).value<QList<int>>()});
    }
    return out;
}

// First and last rows.
using Runs = QList<std::pair<int, int>>;

// The first and last row of every dataChanged, in order.
Runs changedRuns(const QSignalSpy& spy) {
    Runs out;
    for (const QList<QVariant>& signal : spy) {
        out.append({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()});
    }
    return out;
}

// What the event loop has been asked to do for the model: the delays' notice.
void tellQueuedDelays(ProxyCardsModel& model) {
    // Delivers only the queued calls posted to this model, without running a whole event loop.
    // Timers and events of other objects stay untouched.
    QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
}

// The order counts, because the tests compare this list with the signal's roles element by
// element.
const QList<int> kDelayRoles{ProxyCardsModel::delayRole, ProxyCardsModel::delayTextRole,
                             ProxyCardsModel::delayBandRole};

} // namespace

class TestProxyCardsModel : public QObject {
    Q_OBJECT

    ProxyCardsModel m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

private Q_SLOTS:
    void init() {
        // The tester of the previous test is still attached here, so emptying the model is checked
        // as well. The marks are cleared because they would otherwise carry over from one test to
        // the next.
        m_model.setRows({});
        m_model.setMarks({}, {});
        m_tester = std::make_unique<QAbstractItemModelTester>(&m_model);
        // "b" listed twice, as a group may.
        m_model.setRows({cardRow("a"), cardRow("b"), cardRow("c"), cardRow("b")});
    }

    void aDelayTellsOnlyTheRowsOfItsNode() {
        QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
        // The second call repeats the value and "unknown" has no row, so neither may add a signal.
        // The two signals expected come from "b" standing in rows 1 and 3.
        m_model.setDelay("b", 0);
        m_model.setDelay("b", 0);
        m_model.setDelay("unknown", 5);
        tellQueuedDelays(m_model);
        QCOMPARE(changes(changed), (QList<std::pair<int, QList<int>>>{{1, kDelayRoles}, {3, kDelayRoles}}));
        QCOMPARE(reset.size(), 0);
        // A delay of 0 is a valid value and differs from the invalid QVariant of a row that was
        // never given one.
        QCOMPARE(m_model.data(m_model.index(3), ProxyCardsModel::delayRole), QVariant(0));
        QCOMPARE(m_model.data(m_model.index(0), ProxyCardsModel::delayRole), QVariant());
    }

    // Delays answered together reach the view together, once the event loop runs: one notice per run of
    // neighbouring rows ("b" stands in rows 1 and 3).
    void delaysOfOneTurnAreToldAsRuns_data() {
        QTest::addColumn<QStringList>("answered");
        QTest::addColumn<Runs>("runs");
        // The rows touched are 2, then 0, then 1 and 3. Sorted they have no gap, so one signal
        // covers 0 to 3.
        QTest::newRow("all rows") << QStringList{"c", "a", "b"} << Runs{{0, 3}};
        // Row 1 lies between the two and did not change, so the run breaks there. The runs come in
        // row order, not in the order of the answers.
        QTest::newRow("apart") << QStringList{"c", "a"} << Runs{{0, 0}, {2, 2}};
        QTest::newRow("a node twice") << QStringList{"b"} << Runs{{1, 1}, {3, 3}};
        QTest::newRow("a node again") << QStringList{"a", "b", "a"} << Runs{{0, 1}, {3, 3}};
    }
    void delaysOfOneTurnAreToldAsRuns() {
        QFETCH(QStringList, answered);
        QFETCH(Runs, runs);
        QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
        int value = 100;
        for (const QString& name : answered) {
            // Every call gets a new number, from 101 up. In the last data row "a" gets 101 and
            // then 103, so its second answer is a real change and still must not add a signal.
            m_model.setDelay(name, ++value);
        }
        // Nothing may be told before the queued call is delivered.
        QCOMPARE(changed.size(), 0);
        tellQueuedDelays(m_model);
        QCOMPARE(changedRuns(changed), runs);
        for (const QList<QVariant>& signal : changed) {
            QCOMPARE(signal.at(2).value<QList<int>>(), kDelayRoles);
        }
        // Both rows of "b" must agree, whether they got a delay or, as with "c" and "a" answered,
        // none.
        QCOMPARE(m_model.data(m_model.index(3), ProxyCardsModel::delayRole),
                 m_model.data(m_model.index(1), ProxyCardsModel::delayRole));
        // The first delivery must have used up the recorded delays, so a second one adds no
        // signal.
        tellQueuedDelays(m_model);
        QCOMPARE(changed.size(), runs.size());
    }

    void aSelectionTellsTheOldAndTheNewRow() {
        // Set before the spy exists, so that only the move from "a" to "c" is counted.
        m_model.setMarks("a", "");
        QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
        m_model.setMarks("c", "c");
        QCOMPARE(changes(changed), (QList<std::pair<int, QList<int>>>{{0, {ProxyCardsModel::selectedRole}},
                                                                      {2, {ProxyCardsModel::selectedRole}},
                                                                      {2, {ProxyCardsModel::pinnedRole}}}));
        QCOMPARE(m_model.data(m_model.index(0), ProxyCardsModel::selectedRole), QVariant(false));
        QCOMPARE(m_model.data(m_model.index(2), ProxyCardsModel::selectedRole), QVariant(true));
        QCOMPARE(m_model.data(m_model.index(2), ProxyCardsModel::pinnedRole), QVariant(true));
    }

    // What a card shows for a delay: an icon or spinner (no text), "Timeout" in red, else the
    // milliseconds, green below 600 and amber from there.
    void aDelayReadsByItsBand_data() {
        QTest::addColumn<QVariant>("delay");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("band");
        QTest::newRow("never tested") << QVariant() << "" << int(DelayBand::none);
        QTest::newRow("running") << QVariant(0) << "" << int(DelayBand::none);
        QTest::newRow("failed") << QVariant(-1) << "Timeout" << int(DelayBand::failed);
        QTest::newRow("fast") << QVariant(599) << "599 ms" << int(DelayBand::fast);
        QTest::newRow("slow") << QVariant(600) << "600 ms" << int(DelayBand::slow);
    }
    void aDelayReadsByItsBand() {
        QFETCH(QVariant, delay);
        QFETCH(QString, text);
        QFETCH(int, band);
        // An invalid QVariant has to become nullopt by hand: its toInt gives 0, which would read
        // as a running test instead of one never made.
        m_model.setDelay("a", delay.isValid() ? std::optional(delay.toInt()) : std::nullopt);
        // Read without delivering the queued call, since only the signal waits and not the value.
        QCOMPARE(m_model.data(m_model.index(0), ProxyCardsModel::delayTextRole).toString(), text);
        QCOMPARE(m_model.data(m_model.index(0), ProxyCardsModel::delayBandRole).toInt(), band);
    }

    // New members move the rows by name, never by a reset; a kept row whose fields differ is told with the
    // roles they show. "b" stands twice: its rows are matched in order.
    void newMembersMoveTheRows_data() {
        QTest::addColumn<QList<ProxyCardRow>>("rows");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("same members, one new delay")
            << QList<ProxyCardRow>{cardRow("a", 120), cardRow("b"), cardRow("c"), cardRow("b")}
            << QStringList{"change 0-0 delay,delayText,delayBand"};
        // With rows matched in order, the first "b" keeps row 1 and the second one, row 3, has no
        // partner left.
        QTest::newRow("a member less")
            << QList<ProxyCardRow>{cardRow("a"), cardRow("b"), cardRow("c")} << QStringList{"remove 3-3"};
        QTest::newRow("a new member")
            << QList<ProxyCardRow>{cardRow("a"), cardRow("b"), cardRow("z"), cardRow("c"), cardRow("b")}
            << QStringList{"insert 2-2"};
        // The target counts in the rows before the move, as in beginMoveRows. Taking "a" from row
        // 0 and putting it before row 2 turns a, b, c, b into b, a, c, b.
        QTest::newRow("another order")
            << QList<ProxyCardRow>{cardRow("b"), cardRow("a"), cardRow("c"), cardRow("b")}
            << QStringList{"move 0-0 to 2"};
        // "c" gives way to "y" at row 2, and only then is the kept "b" told as changed. Its
        // description is still "Trojan", so that role is not in the list.
        QTest::newRow("renamed and retyped")
            << QList<ProxyCardRow>{cardRow("a"),
                                   {Proxy{"b", "Shadowsocks", {}}, "Trojan", {}},
                                   cardRow("y"),
                                   cardRow("b")}
            << QStringList{"remove 2-2", "insert 2-2",
                           "change 1-1 type,rowTitle,rowSubtitle,avatarFlag,avatarInitial"};
        // Rows 0 and 1 are neighbours with the same changed roles, so they share one line.
        QTest::newRow("new descriptions and regions")
            << QList<ProxyCardRow>{{Proxy{"a", "Trojan", {}}, "a → c", {}, "HK"},
                                   {Proxy{"b", "Trojan", {}}, "b → c", {}, "HK"},
                                   cardRow("c"),
                                   cardRow("b")}
            << QStringList{"change 0-1 description,region"};
    }
    void newMembersMoveTheRows() {
        QFETCH(QList<ProxyCardRow>, rows);
        // This local list hides the helper function of the same name for the rest of the method.
        QFETCH(QStringList, changes);
        const test::ModelChanges told(m_model);
        m_model.setRows(rows);
        tellQueuedDelays(m_model);
        QCOMPARE(told.lines(), changes);
        QCOMPARE(m_model.rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            const QModelIndex at = m_model.index(row);
            QCOMPARE(at.data(ProxyCardsModel::nameRole).toString(), rows.at(row).proxy.name);
            QCOMPARE(at.data(ProxyCardsModel::typeRole).toString(), rows.at(row).proxy.type);
            QCOMPARE(at.data(ProxyCardsModel::descriptionRole).toString(), rows.at(row).description);
            QCOMPARE(m_model.delayOf(rows.at(row).proxy.name), rows.at(row).delay);
            QCOMPARE(at.data(ProxyCardsModel::regionRole).toString(), rows.at(row).region);
            const auto sameName = [&](const ProxyCardRow& other) {
                return other.proxy.name == rows.at(row).proxy.name;
            };
            // A name listed twice answers with its first row: for b, a, c, b the row of "b" is 0,
            // not 3.
            QCOMPARE(m_model.rowOf(rows.at(row).proxy.name),
                     int(std::find_if(rows.cbegin(), rows.cend(), sameName) - rows.cbegin()));
        }
    }

    // Delays recorded before new members arrive are told at the rows they were recorded for.
    void delaysNotToldYetAreToldBeforeTheRowsMove() {
        // Left undelivered on purpose, so that it is still waiting when the new rows arrive.
        m_model.setDelay("c", 80);
        const test::ModelChanges told(m_model);
        m_model.setRows({cardRow("c", 80), cardRow("a"), cardRow("b"), cardRow("b")});
        tellQueuedDelays(m_model);
        // The change names row 2, where "c" stood when its delay was recorded. Told after the
        // move, row 2 would point at "b". The new row brings the same 80, so no further change
        // follows.
        QCOMPARE(told.lines(), (QStringList{"change 2-2 delay,delayText,delayBand", "move 2-2 to 0"}));
        QCOMPARE(m_model.data(m_model.index(0), ProxyCardsModel::delayRole), QVariant(80));
    }
};

QTEST_GUILESS_MAIN(TestProxyCardsModel)
#include "tst_proxy_cards_model.moc"
