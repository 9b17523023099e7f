#include "ui/proxies/proxy_cards_model.h"
#include "ui/proxies/row_range.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace nelmo;

namespace {

// First and last rows of one signal.
using RowSpan = std::pair<int, int>;

QList<RowSpan> spans(const QSignalSpy& spy, int firstArgument) {
    QList<RowSpan> out;
    for (const QList<QVariant>& signal : spy) {
        if (firstArgument == 0) {
            out.append({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()});
        } else {
            out.append({signal.at(1).toInt(), signal.at(2).toInt()});
        }
    }
    return out;
}

QStringList shownRows(const RowRange& range) {
    QStringList out;
    for (int row = 0; row < range.rowCount(); ++row) {
        out.append(range.data(range.index(row), Qt::DisplayRole).toString());
    }
    return out;
}

} // namespace

class TestRowRange : public QObject {
    Q_OBJECT

    QStringListModel m_source{{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};

private Q_SLOTS:
    // A row of the list moved to another run keeps the rows both runs have, told as changed, and
    // inserts or removes only the difference; it never starts over.
    void movingKeepsTheRowsBothRunsHave_data() {
        QTest::addColumn<RowSpan>("from");
        QTest::addColumn<RowSpan>("to");
        QTest::addColumn<QList<RowSpan>>("changed");
        QTest::addColumn<QList<RowSpan>>("inserted");
        QTest::addColumn<QList<RowSpan>>("removed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("same size") << RowSpan{0, 4} << RowSpan{4, 4} << QList<RowSpan>{{0, 3}}
                                   << QList<RowSpan>{} << QList<RowSpan>{} << QStringList{"4", "5", "6", "7"};
        QTest::newRow("cut by the end")
            << RowSpan{0, 4} << RowSpan{8, 4} << QList<RowSpan>{{0, 1}} << QList<RowSpan>{}
            << QList<RowSpan>{{2, 3}} << QStringList{"8", "9"};
        QTest::newRow("longer") << RowSpan{8, 4} << RowSpan{1, 3} << QList<RowSpan>{{0, 1}}
                                << QList<RowSpan>{{2, 2}} << QList<RowSpan>{} << QStringList{"1", "2", "3"};
        QTest::newRow("none shown") << RowSpan{10, 4} << RowSpan{0, 2} << QList<RowSpan>{}
                                    << QList<RowSpan>{{0, 1}} << QList<RowSpan>{} << QStringList{"0", "1"};
    }
    void movingKeepsTheRowsBothRunsHave() {
        QFETCH(RowSpan, from);
        QFETCH(RowSpan, to);
        QFETCH(QList<RowSpan>, changed);
        QFETCH(QList<RowSpan>, inserted);
        QFETCH(QList<RowSpan>, removed);
        QFETCH(QStringList, shown);
        RowRange range;
        QAbstractItemModelTester tester(&range);
        range.setSlice(RowSlice{&m_source, from.first, from.second});
        QSignalSpy changedSpy(&range, &QAbstractItemModel::dataChanged);
        QSignalSpy insertedSpy(&range, &QAbstractItemModel::rowsInserted);
        QSignalSpy removedSpy(&range, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resetSpy(&range, &QAbstractItemModel::modelReset);
        range.setSlice(RowSlice{&m_source, to.first, to.second});
        QCOMPARE(spans(changedSpy, 0), changed);
        QCOMPARE(spans(insertedSpy, 1), inserted);
        QCOMPARE(spans(removedSpy, 1), removed);
        QCOMPARE(resetSpy.size(), 0);
        QCOMPARE(shownRows(range), shown);
    }

    // A run that keeps its rows removes none when it becomes shorter, and the rows past it hear of no
    // change; a longer run again rebinds them before it inserts any.
    void keptRowsOutliveAShorterRun_data() {
        QTest::addColumn<RowSpan>("shorter");
        QTest::addColumn<RowSpan>("longer");
        QTest::addColumn<QList<RowSpan>>("inserted");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("back to the same length")
            << RowSpan{6, 2} << RowSpan{2, 4} << QList<RowSpan>{} << QStringList{"2", "3", "4", "5"};
        QTest::newRow("past the rows kept") << RowSpan{6, 2} << RowSpan{2, 6} << QList<RowSpan>{{4, 5}}
                                            << QStringList{"2", "3", "4", "5", "6", "7"};
    }
    void keptRowsOutliveAShorterRun() {
        QFETCH(RowSpan, shorter);
        QFETCH(RowSpan, longer);
        QFETCH(QList<RowSpan>, inserted);
        QFETCH(QStringList, shown);
        RowRange range;
        QAbstractItemModelTester tester(&range);
        range.setKeepsRows(true);
        range.setSlice(RowSlice{&m_source, 0, 4});
        QSignalSpy removedSpy(&range, &QAbstractItemModel::rowsRemoved);
        range.setSlice(RowSlice{&m_source, shorter.first, shorter.second});
        QCOMPARE(removedSpy.size(), 0);
        QCOMPARE(range.rowCount(), 4);
        QCOMPARE(range.shown(), 2);
        QSignalSpy changedSpy(&range, &QAbstractItemModel::dataChanged);
        // The source row after the run, where a kept row would stand.
        m_source.setData(m_source.index(8), QStringLiteral("eight"));
        QCOMPARE(changedSpy.size(), 0);
        m_source.setData(m_source.index(8), QStringLiteral("8"));

        QSignalSpy insertedSpy(&range, &QAbstractItemModel::rowsInserted);
        range.setSlice(RowSlice{&m_source, longer.first, longer.second});
        QCOMPARE(spans(changedSpy, 0), (QList<RowSpan>{{0, 3}}));
        QCOMPARE(spans(insertedSpy, 1), inserted);
        QCOMPARE(range.shown(), shown.size());
        QCOMPARE(shownRows(range), shown);
    }

    // Rows moving under a run cut short by the source's end read it again, and the view learns how many
    // rows show it now.
    void aShortRunTellsItsRowsShownAfterTheSourceMoves() {
        RowRange range;
        QAbstractItemModelTester tester(&range);
        range.setKeepsRows(true);
        range.setSlice(RowSlice{&m_source, 0, 4});
        range.setSlice(RowSlice{&m_source, 8, 4});
        QCOMPARE(range.shown(), 2);
        const QMetaProperty shown =
            range.metaObject()->property(range.metaObject()->indexOfProperty("shown"));
        QSignalSpy shownSpy(&range, shown.notifySignal());
        m_source.insertRows(0, 2);
        QCOMPARE(range.shown(), 4);
        QCOMPARE(shownSpy.size(), 1);
        m_source.removeRows(0, 2);
    }

    // A new snapshot of a card model moves its rows step by step; a run over it reads them again once, at
    // the end.
    void aRunReadsANewSnapshotOnce() {
        const auto cards = [](const QStringList& names) {
            QList<ProxyCardRow> rows;
            for (const QString& name : names) {
                rows.append(ProxyCardRow{Proxy{name, QStringLiteral("Trojan"), {}}, {}, {}, {}});
            }
            return rows;
        };
        ProxyCardsModel source;
        source.setRows(cards({"a", "b", "c", "d", "e"}));
        RowRange range;
        QAbstractItemModelTester tester(&range);
        range.setSlice(RowSlice{&source, 1, 3});
        QSignalSpy resetSpy(&range, &QAbstractItemModel::modelReset);
        source.setRows(cards({"e", "z", "d", "c", "a"}));
        QCOMPARE(resetSpy.size(), 1);
        QStringList shown;
        for (int row = 0; row < range.rowCount(); ++row) {
            shown.append(range.data(range.index(row), ProxyCardsModel::nameRole).toString());
        }
        QCOMPARE(shown, (QStringList{"z", "d", "c"}));
    }

    // A change of the source reaches the rows of the run that show it, and only those.
    void sourceChangesReachTheRunsRows() {
        RowRange range;
        range.setSlice(RowSlice{&m_source, 3, 4});
        QSignalSpy changedSpy(&range, &QAbstractItemModel::dataChanged);
        m_source.setData(m_source.index(1), "one");
        m_source.setData(m_source.index(5), "five");
        QCOMPARE(spans(changedSpy, 0), (QList<RowSpan>{{2, 2}}));
        QCOMPARE(shownRows(range), (QStringList{"3", "4", "five", "6"}));
    }

    // A run that is not shown tells none of the source's changes; shown again, it tells its rows once
    // when one of them changed meanwhile and starts over when the source's rows moved.
    void aRunNotShownCatchesUpOnceShown_data() {
        QTest::addColumn<QList<int>>("changedRows");
        QTest::addColumn<bool>("rowsMoved");
        QTest::addColumn<QList<RowSpan>>("changed");
        QTest::addColumn<int>("resets");
        QTest::newRow("nothing of its own") << QList<int>{1, 8} << false << QList<RowSpan>{} << 0;
        QTest::newRow("two of its rows") << QList<int>{3, 5} << false << QList<RowSpan>{{0, 3}} << 0;
        QTest::newRow("rows moved") << QList<int>{4} << true << QList<RowSpan>{} << 1;
    }
    void aRunNotShownCatchesUpOnceShown() {
        QFETCH(QList<int>, changedRows);
        QFETCH(bool, rowsMoved);
        QFETCH(QList<RowSpan>, changed);
        QFETCH(int, resets);
        QStringListModel source(QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        RowRange range;
        QAbstractItemModelTester tester(&range);
        range.setSlice(RowSlice{&source, 3, 4});
        range.setWatching(false);
        QSignalSpy changedSpy(&range, &QAbstractItemModel::dataChanged);
        QSignalSpy resetSpy(&range, &QAbstractItemModel::modelReset);
        for (const int row : changedRows) {
            source.setData(source.index(row), QStringLiteral("new"));
        }
        if (rowsMoved) {
            source.removeRows(0, 1);
        }
        QCOMPARE(changedSpy.size() + resetSpy.size(), 0);
        range.setWatching(true);
        QCOMPARE(spans(changedSpy, 0), changed);
        QCOMPARE(resetSpy.size(), resets);
        QCOMPARE(shownRows(range).size(), 4);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(shownRows(range).at(row), source.index(3 + row).data().toString());
        }
    }
};

QTEST_GUILESS_MAIN(TestRowRange)
#include "tst_row_range.moc"
