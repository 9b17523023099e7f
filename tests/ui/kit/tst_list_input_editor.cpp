/*
 * Exercises the editable list model behind a list input: adding, replacing, moving, selecting,
 * deleting and leaving. Each test starts from an EditedList, which loads the original items and
 * then has Qt's model tester follow the signals of the later edits. The checks read results back
 * through items(), through the roles of single rows and through the editor's own state, such as
 * selecting() and edited().
 */
#include "ui/kit/list_input_editor.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using nelmo::ListInputEditor;

namespace {

// A list being edited, checked by Qt's model tester after every change.
struct EditedList {
    explicit EditedList(const QStringList& items) {
        editor.setOriginItems(items);
        // Attached after the items are set, so the tester starts from the filled list. It is
        // optional because it cannot be built without its model.
        tester.emplace(&editor, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Must stay declared before tester, which refers to it and so has to be destroyed first.
    ListInputEditor editor;
    std::optional<QAbstractItemModelTester> tester;
};

} // namespace

class TestListInputEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void duplicates_data() {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("editing");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("adding a present value") << "a"
                                                << "" << true;
        QTest::newRow("adding a new value") << "c"
                                            << "" << false;
        // The value being edited does not count against itself: a for a is no duplicate, while b
        // for a is one, because another row holds b.
        QTest::newRow("editing a row unchanged") << "a"
                                                 << "a" << false;
        QTest::newRow("editing a row into another") << "b"
                                                    << "a" << true;
    }
    void duplicates() {
        QFETCH(QString, candidate);
        QFETCH(QString, editing);
        QFETCH(bool, duplicate);
        EditedList list({"a", "b"});
        QCOMPARE(list.editor.isDuplicate(candidate, editing), duplicate);
    }

    void moves_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("items");
        // The target is the gap in front of a row, counted before the move: a goes in front of d
        // at 3 and ends on row 2. The row count, here 4, means the end.
        QTest::newRow("first below the third") << 0 << 3 << QStringList{"b", "c", "a", "d"};
        QTest::newRow("last to the top") << 3 << 0 << QStringList{"d", "a", "b", "c"};
        QTest::newRow("to the end") << 1 << 4 << QStringList{"a", "c", "d", "b"};
        // The gap right behind a row is its own place, so 2 to 3 leaves the order alone.
        // beginMoveRows() refuses such a move, so it must be told apart first.
        QTest::newRow("onto its own place") << 2 << 3 << QStringList{"a", "b", "c", "d"};
    }
    void moves() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, items);
        EditedList list({"a", "b", "c", "d"});
        list.editor.move(from, to);
        QCOMPARE(list.editor.items(), items);
        // First and last follow the position, not the item: a move that brings another row to an
        // end has to update both flags.
        QCOMPARE(list.editor.data(list.editor.index(0), ListInputEditor::isFirstRole).toBool(), true);
        QCOMPARE(list.editor.data(list.editor.index(3), ListInputEditor::isLastRole).toBool(), true);
        QCOMPARE(list.editor.data(list.editor.index(2), ListInputEditor::isLastRole).toBool(), false);
    }

    void changesNeverResetTheRows() {
        EditedList list({"a", "b", "c"});
        QSignalSpy resets(&list.editor, &QAbstractItemModel::modelReset);
        list.editor.add("d");
        list.editor.replace("b", "x");
        list.editor.move(0, 2);
        list.editor.toggleSelected("c");
        list.editor.deleteSelected();
        // The steps give "a b c d", "a x c d", "x a c d" and, with c deleted, "x a d".
        QCOMPARE(list.editor.items(), (QStringList{"x", "a", "d"}));
        QCOMPARE(resets.size(), 0);
        QVERIFY(list.editor.data(list.editor.index(2), ListInputEditor::isLastRole).toBool());
    }

    void selection() {
        EditedList list({"a", "b"});
        list.editor.toggleSelected("a");
        QVERIFY(list.editor.selecting());
        QVERIFY(list.editor.data(list.editor.index(0), ListInputEditor::selectedRole).toBool());
        list.editor.selectAll();
        QVERIFY(list.editor.data(list.editor.index(1), ListInputEditor::selectedRole).toBool());
        // Everything selected: select all clears.
        list.editor.selectAll();
        QVERIFY(!list.editor.selecting());
        list.editor.selectAll();
        list.editor.deleteSelected();
        QCOMPARE(list.editor.count(), 0);
        // Deleting the selected rows also ends the selection, so no deleted value stays selected.
        QVERIFY(!list.editor.selecting());
    }

    void anEditedSelectedRowStaysSelected() {
        EditedList list({"a", "b"});
        list.editor.toggleSelected("a");
        list.editor.replace("a", "z");
        // Rows are selected by value, so replace() has to carry the selection from a over to z.
        QVERIFY(list.editor.data(list.editor.index(0), ListInputEditor::selectedRole).toBool());
    }

    void editedAndReset() {
        EditedList list({"a", "b"});
        QVERIFY(!list.editor.edited());
        list.editor.add("c");
        QVERIFY(list.editor.edited());
        list.editor.reset();
        QCOMPARE(list.editor.items(), (QStringList{"a", "b"}));
        QVERIFY(!list.editor.edited());
        // Moving a row back where it was is no edit.
        list.editor.move(0, 2);
        list.editor.move(1, 0);
        QVERIFY(!list.editor.edited());
    }

    void leavingClearsTheSelectionFirst() {
        EditedList list({"a"});
        list.editor.toggleSelected("a");
        // With rows selected, leave() only clears the selection and returns false; the next call,
        // with nothing selected, returns true.
        QVERIFY(!list.editor.leave());
        QVERIFY(!list.editor.selecting());
        QVERIFY(list.editor.leave());
    }
};

QTEST_GUILESS_MAIN(TestListInputEditor)
#include "tst_list_input_editor.moc"
