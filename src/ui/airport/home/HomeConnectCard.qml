pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The connect card: the node in use on the left, the connect, disconnect or stop button on the right.
// In the narrow layout the node part leads to the proxies page.
Rectangle {
    id: root

    required property HomeViewModel model

    readonly property real padding: Theme.space.xLarge
    readonly property real buttonRadius: 14
    readonly property real buttonHeight: 48
    readonly property real spinnerSize: 18
    readonly property int nodeLines: 2
    readonly property int changeDuration: Theme.motion.short4
    readonly property bool connecting: root.model.status === HomeViewModel.Connecting
    readonly property bool protecting: root.model.status === HomeViewModel.Protected
    readonly property color buttonColor: root.connecting ? Theme.palette.connecting
        : !root.model.started ? Theme.palette.brand : root.protecting ? Theme.palette.unprotected
        : Theme.palette.slate
    readonly property string buttonLabel: root.connecting ? qsTrId("connecting")
        : !root.model.started ? qsTrId("startConnect") : root.protecting ? qsTrId("disconnect")
        : qsTrId("homeStopService")

    implicitHeight: row.implicitHeight + 2 * root.padding
    radius: Theme.radius.largeIncreased
    color: Theme.palette.white

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: root.padding
        spacing: Theme.space.large

        ItemDelegate {
            id: node

            width: row.width - button.width - row.spacing
            height: row.height
            enabled: root.model.mobile
            hoverEnabled: root.model.mobile
            padding: 0
            background: null
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("homeTargetNode") + ": " + root.model.nodeText
            ToolTip.visible: root.model.mobile && node.hovered
            ToolTip.text: qsTrId("proxies")
            onClicked: root.model.showProxies()

            contentItem: Column {
                spacing: Theme.space.xSmall

                Row {
                    spacing: Theme.space.small

                    Text {
                        text: qsTrId("homeTargetNode")
                        color: Theme.palette.slate
                        font: Theme.textTheme.labelMedium.font
                    }
                    KitIcon {
                        visible: root.model.mobile
                        name: "swap_horiz"
                        size: 14
                        color: Theme.palette.slate
                    }
                }
                Row {
                    width: node.width
                    spacing: Theme.space.small

                    Text {
                        id: flag

                        visible: root.model.nodeFlag !== ""
                        text: root.model.nodeFlag
                        font.family: Theme.emojiFamily
                        font.pixelSize: 18 * Theme.textScale
                    }
                    KitIcon {
                        id: bolt

                        visible: root.model.nodeFlag === ""
                        name: "bolt"
                        size: 18
                        color: Theme.palette.protectedGreen
                    }
                    Text {
                        objectName: "nodeText"
                        width: node.width - (flag.visible ? flag.width : bolt.width) - 6
                        text: root.model.nodeText
                        color: Theme.palette.title
                        font.pixelSize: 16 * Theme.textScale
                        font.bold: true
                        // A narrow card takes a second line rather than cutting the name to a few letters.
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        elide: Text.ElideRight
                        maximumLineCount: root.nodeLines
                    }
                }
            }
        }
        AbstractButton {
            id: button

            objectName: "connectButton"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(label.implicitWidth + 40, 132)
            height: root.buttonHeight
            enabled: !root.connecting
            text: root.buttonLabel
            Accessible.role: Accessible.Button
            Accessible.name: root.buttonLabel
            onClicked: root.model.toggleConnection()

            background: Rectangle {
                radius: root.buttonRadius
                color: button.down ? Qt.darker(root.buttonColor, 1.1) : root.buttonColor

                Behavior on color {
                    ColorAnimation {
                        duration: root.changeDuration
                    }
                }
            }
            contentItem: Item {
                Text {
                    id: label

                    anchors.centerIn: parent
                    visible: !root.connecting
                    text: root.buttonLabel
                    color: Theme.palette.white
                    font.pixelSize: 16 * Theme.textScale
                    font.weight: Font.DemiBold
                }
                HomeSpinner {
                    anchors.centerIn: parent
                    visible: root.connecting
                    width: root.spinnerSize
                    height: root.spinnerSize
                    strokeWidth: 2
                    color: Theme.palette.white
                }
            }
        }
    }
}
