pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// One toggle card: the icon on a tinted tile, the label, the compact segmented switch and, when given,
// a list button for a further action.
Rectangle {
    id: root

    required property string iconName
    required property color accent
    required property string label
    required property var segments
    required property real trackWidth
    required property int selectedIndex
    // The list button's tooltip; no button without it.
    property string trailingText: ""

    readonly property real tileSize: 28

    signal chosen(int index)
    signal trailingClicked

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 12
    radius: Theme.radius.large
    color: Theme.palette.white

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.space.medium

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.tileSize
            height: root.tileSize
            radius: Theme.radius.small
            color: Qt.alpha(root.accent, 0.12)

            KitIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 16
                color: root.accent
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: Theme.palette.title
            font.pixelSize: 13 * Theme.textScale
            font.weight: Font.DemiBold
        }
        CompactSegmented {
            anchors.verticalCenter: parent.verticalCenter
            labels: root.segments
            trackWidth: root.trackWidth
            selectedIndex: root.selectedIndex
            accent: root.accent
            onChosen: index => root.chosen(index)
        }
        IconButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.trailingText !== ""
            iconName: "list"
            iconSize: 20
            text: root.trailingText
            onClicked: root.trailingClicked()
        }
    }
}
