import QtQuick
import Nelmo

// A short note over the footer of a payment dialog, gone after `showTime`.
Rectangle {
    id: root

    required property string text
    property int showTime: 4000
    property bool shown: false

    readonly property real barPadding: 12

    height: root.shown ? label.implicitHeight + 2 * root.barPadding : 0
    visible: root.shown
    color: Theme.palette.ink
    onShownChanged: if (root.shown) {
                        hideTimer.restart()
                    }

    Timer {
        id: hideTimer

        interval: root.showTime
        onTriggered: root.shown = false
    }
    Text {
        id: label

        anchors.fill: parent
        anchors.margins: root.barPadding
        text: root.text
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: Theme.palette.white
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.shown ? root.text : ""
    }
}
