/*
 * Checks that the list model turns new entries into small row changes, announces a header change
 * for one row only, and finds the group a row belongs to. The entries come from the real
 * buildProxiesListEntries over three fixed groups in two columns. Every test starts with A
 * unfolded, which makes ten rows, 0 to 9, and the row numbers in the tables are counted from that
 * state. A model tester watches the signals while the entries change.
 */
#include "ui/proxies/proxies_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

Group memberGroup(const QString& name, int members) {
    Group group{.type = GroupType::Selector, .name = name};
    for (int m = 0; m < members; ++m) {
        group.all.append(
            Proxy{QStringLiteral("%1-%2").arg(name).arg(m), QStringLiteral("Vmess"), std::nullopt});
    }
    return group;
}

// The sizes decide the row counts in the tables. In two columns A takes 2 rows of cards, B takes 3
// and C takes 1, and each row of cards brings a gap with it.
const QList<Group> kGroups{memberGroup("A", 3), memberGroup("B", 5), memberGroup("C", 1)};

QList<ProxiesListEntry> entriesWith(const QStringList& unfolded) {
    OrderedSet<QString> set;
    for (const QString& name : unfolded) {
        set.insert(name);
    }
    return buildProxiesListEntries(kGroups, set, 2);
}

} // namespace

class TestProxiesListModel : public QObject {
    Q_OBJECT

    ProxiesListModel m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

private Q_SLOTS:
    void init() {
        // One model serves all the tests, so the rows left by the previous one are cleared first.
        // The entries are set again only after the new tester is attached, so that it sees them
        // arrive.
        m_model.setEntries({});
        m_tester = std::make_unique<QAbstractItemModelTester>(&m_model);
        m_model.setEntries(entriesWith({"A"}));
    }

    // Folding and unfolding change only the rows of that group; nothing is reset.
    void foldingChangesOnlyTheGroupsRows_data() {
        QTest::addColumn<QStringList>("unfolded");
        QTest::addColumn<int>("insertedAt");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removedAt");
        QTest::addColumn<int>("removed");
        // Rows with A unfolded: A header, gap, 2 rows of cards with gaps (4), B header, gap, C header, gap.
        QTest::newRow("B unfolds") << QStringList{"A", "B"} << 8 << 6 << -1 << 0;
        // A's cards begin after its header and gap, at row 2, and its 2 rows with their gaps are
        // the 4 entries that go.
        QTest::newRow("A folds") << QStringList{} << -1 << 0 << 2 << 4;
        QTest::newRow("nothing changes") << QStringList{"A"} << -1 << 0 << -1 << 0;
    }
    void foldingChangesOnlyTheGroupsRows() {
        QFETCH(QStringList, unfolded);
        QFETCH(int, insertedAt);
        QFETCH(int, inserted);
        QFETCH(int, removedAt);
        QFETCH(int, removed);
        QSignalSpy insertedSpy(&m_model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removedSpy(&m_model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resetSpy(&m_model, &QAbstractItemModel::modelReset);
        m_model.setEntries(entriesWith(unfolded));
        QCOMPARE(resetSpy.size(), 0);
        // One signal for the whole run is required, not one for each row. A change in one
        // direction must send nothing in the other.
        QCOMPARE(insertedSpy.size(), inserted > 0 ? 1 : 0);
        QCOMPARE(removedSpy.size(), removed > 0 ? 1 : 0);
        if (inserted > 0) {
            QCOMPARE(insertedSpy.first().at(1).toInt(), insertedAt);
            // The signal carries the first and the last row, both included. For B unfolding that
            // is 8 to 8 + 6 - 1 = 13.
            QCOMPARE(insertedSpy.first().at(2).toInt(), insertedAt + inserted - 1);
        }
        if (removed > 0) {
            QCOMPARE(removedSpy.first().at(1).toInt(), removedAt);
            QCOMPARE(removedSpy.first().at(2).toInt(), removedAt + removed - 1);
        }
        QCOMPARE(m_model.rowCount(), entriesWith(unfolded).size());
    }

    void aHeaderChangeTellsItsRowAlone() {
        QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
        m_model.setHeader("B", GroupHeader{.typeName = "Selector", .selectedName = "B-1"});
        // The same header a second time must stay silent, so a single dataChanged is expected for
        // the two calls.
        m_model.setHeader("B", GroupHeader{.typeName = "Selector", .selectedName = "B-1"});
        QCOMPARE(changed.size(), 1);
        // The header is set by group name but its row is looked up by the group's position, where
        // B is 1. Both have to lead to the same row.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), m_model.headerRow(1));
        QCOMPARE(m_model.data(m_model.index(m_model.headerRow(1)), ProxiesListModel::selectedNameRole),
                 QVariant("B-1"));
    }

    // The group whose entries hold a row: the one pinned while that row is at the top.
    void theGroupOfARow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("group");
        QTest::newRow("A's header") << 0 << 0;
        // Rows 0 to 5 belong to A: header, gap and two rows of cards with a gap each. The gap at 5
        // still counts as A's, and B starts with the very next row.
        QTest::newRow("A's last gap") << 5 << 0;
        QTest::newRow("B's header") << 6 << 1;
        QTest::newRow("C's gap") << 9 << 2;
        // A view may have no row at the top, for example while it is empty. A row of -1 gives the
        // group index -1 and not the first group.
        QTest::newRow("before the list") << -1 << -1;
    }
    void theGroupOfARow() {
        QFETCH(int, row);
        QFETCH(int, group);
        QCOMPARE(m_model.groupIndexAt(row), group);
    }
};

QTEST_GUILESS_MAIN(TestProxiesListModel)
#include "tst_list_model.moc"
