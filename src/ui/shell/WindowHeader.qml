pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Nelmo

// The window's own title bar: dragging moves the window, a double click maximises or restores it, and
// the buttons at the right minimise, maximise or restore, and close (which the application may turn
// into hiding the window).
Rectangle {
    id: root

    required property ApplicationWindow window
    readonly property bool maximized: root.window.visibility === Window.Maximized

    function toggleMaximized(): void {
        if (root.maximized)
            root.window.showNormal()
        else
            root.window.showMaximized()
    }

    implicitHeight: 40
    color: Qt.rgba(0.38, 0.36, 0.44, 0.15)

    DragHandler {
        target: null
        onActiveChanged: if (active)
            root.window.startSystemMove()
    }
    TapHandler {
        onDoubleTapped: root.toggleMaximized()
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 4

        ToolButton {
            text: "—"
            onClicked: root.window.showMinimized()
            Accessible.name: "Minimize"
        }
        ToolButton {
            text: root.maximized ? "❐" : "☐"
            onClicked: root.toggleMaximized()
            Accessible.name: root.maximized ? "Restore" : "Maximize"
        }
        ToolButton {
            text: "✕"
            onClicked: Shell.handleBackOrExit()
            Accessible.name: "Close"
        }
    }
}
