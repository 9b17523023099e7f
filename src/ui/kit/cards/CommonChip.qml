import QtQuick
import Nelmo

// A chip: `Action` reacts to a press as a whole (`clicked`); `Delete` ignores presses on its body and has
// a delete button (`deleteClicked`), as the scaffold's keyword chips do.
KitButton {
    id: root

    enum Type {
        Action,
        Delete
    }

    property int type: CommonChip.Action
    required property string label
    // An icon before the label.
    property string avatar: ""
    property var labelStyle: Theme.textTheme.labelLarge

    readonly property bool deletable: root.type === CommonChip.Delete

    signal deleteClicked

    implicitHeight: 32
    leftPadding: Theme.space.medium
    rightPadding: root.deletable ? 2 : 8
    hoverEnabled: !root.deletable
    focusPolicy: root.deletable ? Qt.NoFocus : Qt.StrongFocus
    Accessible.role: root.deletable ? Accessible.StaticText : Accessible.Button
    Accessible.name: root.label

    contentItem: Row {
        id: row
        spacing: 0

        KitIcon {
            visible: root.avatar !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.avatar
            size: 18
            color: Theme.scheme.primary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Theme.space.xSmall
            rightPadding: Theme.space.xSmall
            text: root.label
            font: root.labelStyle.font
            color: root.labelStyle.color.valid ? root.labelStyle.color : Theme.scheme.onSurfaceVariant
        }
        IconButton {
            id: deleteButton
            objectName: "deleteButton"
            visible: root.deletable
            anchors.verticalCenter: parent.verticalCenter
            iconName: "clear"
            iconSize: 18
            padding: 5
            implicitWidth: 28
            implicitHeight: 28
            text: qsTrId("delete")
            onClicked: root.deleteClicked()
        }
    }
    background: Rectangle {
        radius: Theme.radius.small
        color: Theme.withAlpha(Theme.scheme.onSurfaceVariant,
                               root.deletable ? 0 : root.down ? 26 : root.hovered || root.visualFocus ? 20 : 0)
        border.width: 1
        border.color: Theme.scheme.outlineVariant
    }
}
