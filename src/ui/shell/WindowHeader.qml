import QtQuick
import QtQuick.Templates as T
import Nelmo

// The window's own title bar: dragging moves the window, a double click maximises or restores it, and
// the buttons at the right minimise, maximise or restore, and close (which the application may turn
// into hiding the window or into nothing). The buttons are made once `controlsShown` is set, so the
// window's first frame does not wait for what the first icon button reads: the icon font and every
// enumeration of the Qt namespace. (Not a bound file: Qt 6.4's Loader refuses a bound inline component.)
Rectangle {
    id: root

    required property T.ApplicationWindow window
    property bool controlsShown: true
    readonly property bool maximized: root.window.visibility === Window.Maximized
    // The window controls' names for screen readers say what they act on: a page or dialog of the
    // window may have a "Close" of its own.
    readonly property string minimizeName: qsTrId("windowMinimize")
    readonly property string maximizeName: qsTrId("windowMaximize")
    readonly property string restoreName: qsTrId("windowRestore")
    readonly property string closeName: qsTrId("windowClose")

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

    Loader {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: root.controlsShown

        sourceComponent: Row {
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
}
