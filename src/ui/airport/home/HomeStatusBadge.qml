import QtQuick
import Nelmo

// The status pill: a dot and the state in upper case, tinted with the status colour.
Rectangle {
    id: root

    required property int status
    required property color statusColor
    required property bool mobile
    required property bool cjk

    readonly property real desktopSize: 11
    readonly property real mobileSize: 12
    readonly property real mobileCjkSize: 12.5
    readonly property real dotSize: 6
    readonly property int changeDuration: Theme.motion.medium2
    readonly property string label: root.status === HomeViewModel.Connecting ? qsTrId("connecting")
        : root.status === HomeViewModel.Protected ? qsTrId("protected") : qsTrId("unprotected")

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10
    radius: Theme.radius.largeIncreased
    color: Qt.alpha(root.statusColor, 0.12)
    border.color: Qt.alpha(root.statusColor, 0.28)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label.toUpperCase()

    Behavior on color {
        ColorAnimation {
            duration: root.changeDuration
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.space.small

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.dotSize
            height: root.dotSize
            radius: root.dotSize / 2
            color: root.statusColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label.toUpperCase()
            color: root.statusColor
            font.weight: Font.DemiBold
            font.pixelSize: (!root.mobile ? root.desktopSize : root.cjk ? root.mobileCjkSize : root.mobileSize) * Theme.textScale
            Accessible.ignored: true

            Behavior on color {
                ColorAnimation {
                    duration: root.changeDuration
                }
            }
        }
    }
}
