// What a screen reader reads of a list: its rows in the order shown, after a row moved and after rows were
// made while scrolling back up (a view appends each delegate it makes to its content's children).

#include "ui/kit/scroll/shown_order_keeper.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

using namespace nelmo;

namespace {

constexpr char kShownOrderList[] = R"(
import QtQuick
Window {
    property alias list: list
    property alias rows: rows
    width: 200
    height: 100
    visible: true
    ListModel {
        id: rows
        Component.onCompleted: {
            for (let i = 0; i < 40; ++i)
                rows.append({ name: "row " + i })
        }
    }
    ListView {
        id: list
        anchors.fill: parent
        model: rows
        cacheBuffer: 0
        // The view keeps its current row when it scrolls away: none here, so only the rows in view exist.
        currentIndex: -1
        Accessible.role: Accessible.List
        delegate: Item {
            required property string name
            width: 200
            height: 20
            Accessible.role: Accessible.Button
            Accessible.name: name
        }
    }
}
)";

// The names of the list's first five accessible children (those in its window), in the tree's order.
QStringList accessibleRowNames(QQuickItem* list) {
    QStringList names;
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; element && i < element->childCount(); ++i) {
        QAccessibleInterface* row = element->child(i);
        if (row && !row->state().invisible) {
            names << row->text(QAccessible::Name);
        }
    }
    return names.mid(0, 5);
}

QStringList rowNames(int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i) {
        names << QStringLiteral("row %1").arg(i);
    }
    return names;
}

} // namespace

class TestShownOrderKeeper : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    ShownOrderKeeper m_keeper;

    QQuickItem* list() const { return m_window->property("list").value<QQuickItem*>(); }
    QObject* rows() const { return m_window->property("rows").value<QObject*>(); }

private Q_SLOTS:
    void init() {
        QQmlComponent component(&m_engine);
        component.setData(kShownOrderList, QUrl(QStringLiteral("file:list.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_keeper.setContent(list()->property("contentItem").value<QQuickItem*>());
        QTRY_COMPARE(accessibleRowNames(list()), rowNames(0, 4));
    }
    void cleanup() {
        m_keeper.setContent(nullptr);
        m_window.reset();
    }

    void aMovedRowReadsInItsNewPlace_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("last shown to the top")
            << 4 << 0
            << QStringList{QStringLiteral("row 4"), QStringLiteral("row 0"), QStringLiteral("row 1"),
                           QStringLiteral("row 2"), QStringLiteral("row 3")};
        QTest::newRow("first one down")
            << 0 << 1
            << QStringList{QStringLiteral("row 1"), QStringLiteral("row 0"), QStringLiteral("row 2"),
                           QStringLiteral("row 3"), QStringLiteral("row 4")};
    }
    void aMovedRowReadsInItsNewPlace() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, shown);
        QMetaObject::invokeMethod(rows(), "move", Q_ARG(int, from), Q_ARG(int, to), Q_ARG(int, 1));
        QTRY_COMPARE(accessibleRowNames(list()), shown);
    }

    void rowsMadeWhileScrollingUpReadInOrder() {
        constexpr int rowHeight = 20;
        list()->setProperty("contentY", 35 * rowHeight);

        QTRY_COMPARE(accessibleRowNames(list()), rowNames(35, 39));
        // Back up a row at a time: each row above is made anew as it comes into view.
        for (int row = 34; row >= 20; --row) {
            list()->setProperty("contentY", row * rowHeight);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(accessibleRowNames(list()), rowNames(20, 24));
    }
};

QTEST_MAIN(TestShownOrderKeeper)
#include "tst_shown_order_keeper.moc"
