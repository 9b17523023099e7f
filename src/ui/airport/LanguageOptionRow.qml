import QtQuick
import QtQuick.Templates as T
import Nelmo

// One language of a language list: its flag and name, the chosen one on a light fill with a bolder
// name and a check mark. A tap chooses it.
T.ItemDelegate {
    id: root

    required property string localeName
    required property string label
    required property string flag
    required property bool current

    readonly property real rowHeight: 48
    readonly property real flagSize: 24
    readonly property real checkSize: 20

    height: root.rowHeight
    hoverEnabled: true
    // A row of a list is reached by Tab; delegates take no focus by default.
    focusPolicy: Qt.StrongFocus
    text: root.label
    // Checked by the current language, never by the press.
    checked: root.current
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label

    background: Rectangle {
        radius: Theme.radius.medium
        color: root.current ? Theme.palette.brandSoft : root.hovered ? Theme.scheme.surfaceContainerLow : "transparent"
        border.width: root.current ? 1 : 0
        border.color: Theme.palette.brand
    }
    contentItem: Item {
        id: content

        EmojiText {
            id: flagText

            anchors.left: content.left
            anchors.leftMargin: Theme.space.large
            anchors.verticalCenter: content.verticalCenter
            width: root.flagSize
            height: root.flagSize
            text: root.flag
            font: Theme.textTheme.titleMedium.font
        }
        Text {
            anchors.left: flagText.right
            anchors.leftMargin: Theme.space.large
            anchors.right: check.left
            anchors.verticalCenter: content.verticalCenter
            text: root.label
            elide: Text.ElideRight
            font: root.current ? Theme.textTheme.bodyLarge.withWeight(Font.DemiBold).font : Theme.textTheme.bodyLarge.font
            color: root.current ? Theme.palette.brandDeep : Theme.scheme.onSurface
        }
        KitIcon {
            id: check

            anchors.right: content.right
            anchors.rightMargin: Theme.space.large
            anchors.verticalCenter: content.verticalCenter
            name: "check_circle"
            size: root.checkSize
            visible: root.current
            color: Theme.palette.brand
        }
    }
}
