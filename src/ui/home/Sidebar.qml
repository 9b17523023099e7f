pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Nelmo

// The side navigation of the desktop layouts: one entry per page, the current one marked, each
// naming its page in a tooltip.
Rectangle {
    id: root

    required property NavigationModel navigation

    readonly property color selectedGround: "#F4F7FB"
    readonly property color selectedInk: "#1A2233"
    readonly property color ink: "#64748B"
    readonly property color borderColor: Qt.rgba(0.79, 0.77, 0.82, 0.45)

    implicitWidth: 88
    color: "white"

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: root.borderColor
    }

    ListView {
        anchors.fill: parent
        anchors.topMargin: 8 + 12
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 8
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: root.navigation

        delegate: ItemDelegate {
            id: entry

            required property string label
            required property string title
            required property string glyph
            required property bool selected

            width: ListView.view.width
            height: 48
            text: entry.title
            display: AbstractButton.IconOnly
            onClicked: root.navigation.toPage(entry.label)
            ToolTip.visible: entry.hovered
            ToolTip.text: entry.title
            Accessible.name: entry.title
            Accessible.checkable: true
            Accessible.checked: entry.selected

            background: Rectangle {
                radius: 12
                color: entry.selected ? root.selectedGround : "transparent"
                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }
            }
            contentItem: Text {
                text: entry.glyph
                font.family: "Material Icons"
                font.pixelSize: 24
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: entry.selected ? root.selectedInk : root.ink
                Accessible.ignored: true
                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }
            }
        }
    }
}
