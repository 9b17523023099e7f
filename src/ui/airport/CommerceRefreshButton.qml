import QtQuick
import QtQuick.Templates as T
import Nelmo

// The small refresh button of the order history and the invite page: a refresh icon, or a small accent
// spinner while `busy`, when it takes no press.
IconButton {
    id: root

    property bool busy: false

    readonly property real spinnerSize: 18

    iconName: "refresh"
    iconSize: 20
    iconColor: Theme.palette.slate
    text: qsTrId("inviteRefresh")
    enabled: !root.busy
    opacity: 1
    Accessible.description: root.busy ? qsTrId("loading") : ""

    LoadingSpinner {
        x: (root.width - root.spinnerSize) / 2
        y: (root.height - root.spinnerSize) / 2
        width: root.spinnerSize
        height: root.spinnerSize
        visible: root.busy
        color: Theme.palette.brand
    }
    // The icon gives way to the spinner.
    Binding {
        target: root.contentItem
        property: "visible"
        value: !root.busy
    }
}
