// The signals a keyed list model gives its views when a snapshot follows another: the fewest removals,
// moves and insertions, runs of neighbours told at once, changed fields told with their roles, never a
// reset; and the rows it then holds are the snapshot's.

#include "support/model_changes.h"
#include "ui/kit/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using nelmo::KeyedListModel;
using nelmo::test::ModelChanges;

namespace {

// The key tells which row of one snapshot is which row of the next; value and marked are the
// fields that may change while the row stays the same.
struct Row {
    QString key;
    int value = 0;
    bool marked = false;
};

enum Role { KeyRole = Qt::UserRole + 1, ValueRole, MarkedRole };

// "a b=1 c'" is three rows: keys a, b and c; b's value is 1 (0 otherwise) and c is marked.
QList<Row> rowsOf(const QString& text) {
    QList<Row> rows;
    // SkipEmptyParts makes an empty text a list without rows instead of one row with an empty key.
    for (QString token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Row row;
        // The mark is read and taken off before the split, or toInt() would be given "1'" and
        // return 0. For "a=1'" this leaves "a=1", hence key a, value 1, marked.
        row.marked = token.endsWith(QLatin1Char('\''));
        token.remove(QLatin1Char('\''));
        const QStringList parts = token.split(QLatin1Char('='));
        row.key = parts.first();
        row.value = parts.size() > 1 ? parts.at(1).toInt() : 0;
        rows.append(row);
    }
    return rows;
}

class KeyedRows : public KeyedListModel {
public:
    void show(const QList<Row>& next) {
        // The base class compares m_rows with the next snapshot through these two functions: the
        // first gives a row's identity, the second the roles that differ between two rows of the
        // same key.
        showSnapshot(
            m_rows, next, [](const Row& row) { return row.key; },
            [](const Row& shown, const Row& next) {
                // An empty list means the row is unchanged and no dataChanged is due for it.
                QList<int> roles;
                if (shown.value != next.value) {
                    roles.append(ValueRole);
                }
                if (shown.marked != next.marked) {
                    roles.append(MarkedRole);
                }
                return roles;
            });
    }

    // The rows as rowsOf() writes them, read back through the model.
    QString text() const {
        // Reading through index() and data() instead of m_rows checks what a view would see. A
        // value of 0 is left out, so a test text has to write "a" and not "a=0" to compare equal.
        QStringList tokens;
        for (int row = 0; row < rowCount(); ++row) {
            const QModelIndex at = index(row);
            QString token = at.data(KeyRole).toString();
            if (const int value = at.data(ValueRole).toInt(); value != 0) {
                token += QLatin1Char('=') + QString::number(value);
            }
            if (at.data(MarkedRole).toBool()) {
                token += QLatin1Char('\'');
            }
            tokens.append(token);
        }
        return tokens.join(QLatin1Char(' '));
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: rows have no children, and the model tester checks that a valid parent is
        // answered consistently.
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // checkIndex() also refuses a row outside rowCount(), which m_rows.at() below would assert
        // on.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return {};
        }
        const Row& row = m_rows.at(index.row());
        switch (role) {
        case KeyRole:
            return row.key;
        case ValueRole:
            return row.value;
        case MarkedRole:
            return row.marked;
        default:
            return {};
        }
    }

    QHash<int, QByteArray> roleNames() const override {
        // The expected "change" lines of the test below use these names.
        return {{KeyRole, "key"}, {ValueRole, "value"}, {MarkedRole, "marked"}};
    }

private:
    // What the views are shown. It starts empty, so the first show() is an insertion of the whole
    // snapshot.
    QList<Row> m_rows;
};

} // namespace

class TestKeyedListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void snapshotFollowsSnapshot_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("signals");
        QTest::newRow("empty to full") << ""
                                       << "a b c" << QStringList{"insert 0-2"};
        QTest::newRow("full to empty") << "a b c"
                                       << "" << QStringList{"remove 0-2"};
        QTest::newRow("the same rows") << "a b=1 c'"
                                       << "a b=1 c'" << QStringList{};
        QTest::newRow("insert at the front") << "b c"
                                             << "a b c" << QStringList{"insert 0-0"};
        QTest::newRow("insert in the middle") << "a d"
                                              << "a b c d" << QStringList{"insert 1-2"};
        QTest::newRow("insert at the end") << "a b"
                                           << "a b c" << QStringList{"insert 2-2"};
        // Insertions run front to back and count the rows already inserted: with a in at 0, c goes
        // in at 2.
        QTest::newRow("insert apart") << "b d"
                                      << "a b c d" << QStringList{"insert 0-0", "insert 2-2"};
        QTest::newRow("remove the front") << "a b c"
                                          << "b c" << QStringList{"remove 0-0"};
        QTest::newRow("remove in the middle") << "a b c d"
                                              << "a d" << QStringList{"remove 1-2"};
        QTest::newRow("remove the end") << "a b c"
                                        << "a b" << QStringList{"remove 2-2"};
        // Removals run back to front, so removing c at 2 leaves the number of a at 0 as it was.
        QTest::newRow("remove apart") << "a b c d"
                                      << "b d" << QStringList{"remove 2-2", "remove 0-0"};
        // A move's target is the row it goes in front of, counted before the move, as in
        // beginMoveRows(). Moving up, d lands on the target row 1 itself.
        QTest::newRow("move up") << "a b c d"
                                 << "a d b c" << QStringList{"move 3-3 to 1"};
        // Moving down, a goes in front of d at 3 and ends on row 2, since its own old place closes
        // up.
        QTest::newRow("move down") << "a b c d"
                                   << "b c a d" << QStringList{"move 0-0 to 3"};
        QTest::newRow("swap neighbours") << "a b c"
                                         << "b a c" << QStringList{"move 0-0 to 2"};
        // Each move counts rows as the one before left them: "a b c d" becomes "d a b c", then a
        // at 1 goes to the end, 4, giving "d b c a".
        QTest::newRow("swap the ends") << "a b c d"
                                       << "d b c a" << QStringList{"move 3-3 to 0", "move 1-1 to 4"};
        // Two moves do for three rows because c stays: "a b c" becomes "a c b", then "c b a".
        QTest::newRow("reverse") << "a b c"
                                 << "c b a" << QStringList{"move 1-1 to 3", "move 0-0 to 3"};
        QTest::newRow("replace all") << "a b"
                                     << "c d" << QStringList{"remove 0-1", "insert 0-1"};
        // The order is removals, moves, insertions: "a b c d" to "a c d", to "d a c", to "d x a
        // c".
        QTest::newRow("remove, move and insert at once")
            << "a b c d"
            << "d x a c" << QStringList{"remove 1-1", "move 2-2 to 0", "insert 1-1"};
        QTest::newRow("a key listed twice, added") << "a b"
                                                   << "a b a" << QStringList{"insert 2-2"};
        QTest::newRow("a key listed twice, dropped") << "a b a"
                                                     << "a b" << QStringList{"remove 2-2"};
        // Equal keys are paired in order of appearance, so the first a stays and the second one
        // moves behind b.
        QTest::newRow("a key listed twice, moved") << "a a b"
                                                   << "a b a" << QStringList{"move 1-1 to 3"};
        QTest::newRow("changed neighbours") << "a b c d"
                                            << "a b=1 c=2 d" << QStringList{"change 1-2 value"};
        QTest::newRow("changed apart") << "a b c"
                                       << "a=1 b c=1" << QStringList{"change 0-0 value", "change 2-2 value"};
        // All three rows changed, but a run joins only neighbours with the same changed roles, so
        // a is told apart from b and c.
        QTest::newRow("neighbours changed in other fields")
            << "a b c"
            << "a=1 b' c'" << QStringList{"change 0-0 value", "change 1-2 marked"};
        QTest::newRow("changed in two fields") << "a b"
                                               << "a=1' b" << QStringList{"change 0-0 value,marked"};
        // Changes come last and use the new row numbers: b is told as row 2, after x went in at 1.
        QTest::newRow("changed around an insertion")
            << "a b"
            << "a=1 x b=1" << QStringList{"insert 1-1", "change 0-0 value", "change 2-2 value"};
        // A moved row is still the same row: its new value is told as a change at its new place,
        // not as a removal and an insertion.
        QTest::newRow("moved and changed") << "a b c"
                                           << "c=1 a b" << QStringList{"move 2-2 to 0", "change 0-0 value"};
    }
    void snapshotFollowsSnapshot() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, signals);
        KeyedRows model;
        // Attached while the model is still empty, so the tester checks the signals of both
        // snapshots.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.show(rowsOf(before));
        QCOMPARE(model.text(), before);

        // Created after the first snapshot, so the lines and counts below belong to the second one
        // alone.
        const ModelChanges changes(model);
        QSignalSpy started(&model, &KeyedListModel::snapshotStarted);
        QSignalSpy ended(&model, &KeyedListModel::snapshotEnded);
        model.show(rowsOf(after));
        QCOMPARE(changes.lines(), signals);
        QCOMPARE(model.text(), after);
        // Start and end are told once per snapshot, even for "the same rows", where no row signal
        // comes between them.
        QCOMPARE(started.count(), 1);
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestKeyedListModel)
#include "tst_keyed_list_model.moc"
