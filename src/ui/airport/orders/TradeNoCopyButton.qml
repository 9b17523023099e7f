import QtQuick
import Nelmo

// The small copy icon beside a trade number: grey, in the accent colour under the pointer, with the
// hand cursor.
KitButton {
    id: root

    readonly property real iconSize: 16

    implicitWidth: root.iconSize + 2 * Theme.space.xxSmall
    implicitHeight: root.iconSize + 2 * Theme.space.xxSmall
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    text: qsTrId("inviteCopy")

    contentItem: KitIcon {
        name: "content_copy"
        size: root.iconSize
        color: root.hovered || root.visualFocus ? Theme.palette.brand : Theme.palette.quiet
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
