// The hook that presses the window's controls by their accessible names: a control out of view in a
// scrolling page, or in a list inside one, is scrolled to and takes the click as one in view does; one
// that no scrolling brings into the window is not pressed, nor is one under an open modal dialog; "Outer >
// Inner" names one of several of a name by the element around it.

#include "support/app_qml_engine.h"
#include "support/quick_items.h"
#include "ui/shell/accessible_actions.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nelmo;

namespace {

// A 300 by 200 window holding a page that scrolls down to 1000, with a list inside it that scrolls
// sideways, and a control beyond the window's bottom outside the page; a modal dialog, closed, has a
// control of the same name as one of the page, and a barrier that dismisses it and leaves the window's
// top 10 pixels, where a bar's button lies, uncovered. Each target counts its clicks.
constexpr char kScrollingWindow[] = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 300
    height: 200
    visible: true
    component Target: Rectangle {
        property int clicks: 0
        width: 80
        height: 40
        Accessible.role: Accessible.Button
        MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }
    }
    Target { objectName: "pastTheWindow"; y: 250; Accessible.name: "Past the window" }
    Popup {
        objectName: "dialog"
        modal: true
        x: 180
        y: 120
        Target { objectName: "dialogClose"; Accessible.name: "Close" }
        Overlay.modal: Rectangle {
            y: 10
            color: "#40000000"
            Accessible.role: Accessible.Button
            Accessible.name: "Dismiss"
        }
    }
    Target { objectName: "barButton"; x: 200; height: 10; z: 1; Accessible.name: "Bar button" }
    Flickable {
        anchors.fill: parent
        contentHeight: 1000
        clip: true
        Target { objectName: "inView"; y: 20; Accessible.name: "In view" }
        Target { objectName: "pageClose"; x: 100; y: 20; Accessible.name: "Close" }
        Target { objectName: "belowTheFold"; y: 700; Accessible.name: "Below the fold" }
        Repeater {
            model: ["First", "Second"]
            Item {
                required property string modelData
                required property int index
                x: 200 + 50 * index
                y: 60
                width: 40
                height: 40
                Accessible.role: Accessible.Grouping
                Accessible.name: modelData + " group"
                Target { objectName: parent.modelData + "Inside"; width: 40; Accessible.name: "Inside" }
            }
        }
        ListView {
            y: 900
            width: 300
            height: 60
            clip: true
            orientation: ListView.Horizontal
            model: 10
            delegate: Target {
                objectName: "row" + index
                width: 120
                Accessible.name: "Row " + index
            }
        }
    }
}
)";

} // namespace

// A window whose routes' host counts the pages pushed to it and fails each push after taking the page, as
// the host does with a page that has no way to close.
constexpr char kFailingHostWindow[] = R"(
import QtQuick
import Nelmo
Window {
    width: 400
    height: 300
    visible: true
    Item {
        id: host
        objectName: "host"
        property int pushes: 0
        readonly property Item pageStack: host
        function pushPage(component, properties, onClosed) {
            host.pushes += 1
            throw new Error("the page has no way to close")
        }
        Component.onCompleted: Overlays.host = host
    }
}
)";

class TestAccessibleActions : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    int clicksOf(const QString& target) const {
        QQuickItem* item = test::itemNamed(m_window->contentItem(), target);
        return item ? item->property("clicks").toInt() : -1;
    }

private Q_SLOTS:
    // Before any QML loads: the application's style, types and catalogue for the routes' host.
    void initTestCase() { test::prepareAppEngine(m_engine); }
    void init() {
        QQmlComponent component(&m_engine);
        component.setData(kScrollingWindow, QUrl(QStringLiteral("file:scrolling_window.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void aPressReachesTheControlWhereverItIsScrolled_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("target");
        QTest::newRow("in view") << "Button:In view"
                                 << "inView";
        QTest::newRow("below the fold") << "Button:Below the fold"
                                        << "belowTheFold";
        QTest::newRow("in a list below the fold, past its right end") << "Row 3"
                                                                      << "row3";
        QTest::newRow("one of a name inside the element named before it") << "Grouping:Second group > Inside"
                                                                          << "SecondInside";
    }
    void aPressReachesTheControlWhereverItIsScrolled() {
        QFETCH(QString, element);
        QFETCH(QString, target);
        QVERIFY(AccessibleActions::perform(*m_window, QStringLiteral("press ") + element));
        QCOMPARE(clicksOf(target), 1);
    }

    // Refused, so that the line waits, rather than a click that lands nowhere.
    void aControlNoScrollingBringsIntoTheWindowIsNotPressed() {
        QVERIFY(!AccessibleActions::perform(*m_window, QStringLiteral("press Button:Past the window")));
        QCOMPARE(clicksOf(QStringLiteral("pastTheWindow")), 0);
    }

    // The barrier starts below the window's own bar, so its buttons stay in reach.
    void aModalDialogLeavesWhatItsBarrierDoesNotCoverInReach() {
        auto* dialog = m_window->findChild<QObject*>(QStringLiteral("dialog"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(AccessibleActions::perform(*m_window, QStringLiteral("press Bar button")));
        QCOMPARE(clicksOf(QStringLiteral("barButton")), 1);
    }

    // A line for a control that never shows is given up after a while, and the lines after it are carried
    // out.
    void aLineThatCanNeverBeCarriedOutDoesNotHoldBackTheRest() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("actions")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("press Button:Never shown\npress Button:In view\n");
        file.close();
        AccessibleActions::follow(*m_window, file.fileName(), std::chrono::milliseconds(300));
        QTRY_COMPARE(clicksOf(QStringLiteral("inView")), 1);
    }

    // A push that fails may have shown the page already: tried again at every poll, it stacked a copy of
    // the page five times a second.
    void aPushThatFailsIsNotTriedAgain() {
        QQmlComponent component(&m_engine);
        component.setData(kFailingHostWindow, QUrl(QStringLiteral("file:failing_host_window.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("actions")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("open ToolsView\n");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("opening ToolsView failed")));
        AccessibleActions::follow(*window, file.fileName(), std::chrono::milliseconds(5000));
        QObject* host = test::itemNamed(window->contentItem(), QStringLiteral("host"));
        QVERIFY(host);
        QTRY_COMPARE(host->property("pushes").toInt(), 1);
        QTest::qWait(1000);
        QCOMPARE(host->property("pushes").toInt(), 1);
    }

    // As a user can't press them: the press would land beside the dialog and dismiss it. A control the
    // dialog shares a name with is passed over for the dialog's own; the barrier is the dialog's.
    void aModalDialogKeepsPressesFromTheControlsUnderIt_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("dialogClicks");
        QTest::addColumn<bool>("open");
        QTest::newRow("the dialog's, named as one under it") << "Close" << true << 1 << true;
        QTest::newRow("one under it only") << "In view" << false << 0 << true;
        QTest::newRow("the dialog's barrier") << "Dismiss" << true << 0 << false;
    }
    void aModalDialogKeepsPressesFromTheControlsUnderIt() {
        QFETCH(QString, element);
        QFETCH(bool, pressed);
        QFETCH(int, dialogClicks);
        QFETCH(bool, open);
        auto* dialog = m_window->findChild<QObject*>(QStringLiteral("dialog"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(AccessibleActions::perform(*m_window, QStringLiteral("press ") + element), pressed);
        QCOMPARE(dialog->findChild<QObject*>(QStringLiteral("dialogClose"))->property("clicks").toInt(),
                 dialogClicks);
        QCOMPARE(clicksOf(QStringLiteral("pageClose")) + clicksOf(QStringLiteral("inView")), 0);
        QTRY_COMPARE(dialog->property("visible").toBool(), open);
    }
};

QTEST_MAIN(TestAccessibleActions)
#include "tst_accessible_actions.moc"
