pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Nelmo

// The window's own title bar: dragging moves the window, a double click maximises or restores it, and
// the buttons at the right minimise, maximise or restore, and close (which the application may turn
// into hiding the window or into nothing).
Rectangle {
    id: root

    required property T.ApplicationWindow window
    readonly property bool maximized: root.window.visibility === Window.Maximized
    // The window controls' names for screen readers say what they act on: a page or dialog of the
    // window may have a "Close" of its own, and the title bar comes first in the window's tree.
    readonly property string minimizeName: "Minimize window"
    readonly property string maximizeName: "Maximize window"
    readonly property string restoreName: "Restore window"
    readonly property string closeName: "Close window"

    function toggleMaximized(): void {
        if (root.maximized)
            root.window.showNormal()
        else
            root.window.showMaximized()
    }

    implicitHeight: Theme.headerHeight
    color: Theme.opacity15(Theme.scheme.secondary)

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

        IconButton {
            iconName: "remove"
            iconSize: 20
            Accessible.name: root.minimizeName
            onClicked: root.window.showMinimized()
        }
        IconButton {
            iconName: root.maximized ? "filter_none" : "crop_square"
            iconSize: 20
            Accessible.name: root.maximized ? root.restoreName : root.maximizeName
            onClicked: root.toggleMaximized()
        }
        IconButton {
            iconName: "close"
            iconSize: 20
            Accessible.name: root.closeName
            onClicked: Shell.handleBackOrExit()
        }
    }
}
