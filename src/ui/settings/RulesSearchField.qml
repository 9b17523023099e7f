import QtQuick
import QtQuick.Templates as T
import Nelmo

// The rules' search field: "Search rules…" with a search icon, and a clear button while it holds text.
T.TextField {
    id: root

    implicitWidth: 200
    implicitHeight: Math.max(44, contentHeight + topPadding + bottomPadding)
    leftPadding: 40
    rightPadding: clearButton.visible ? clearButton.width + Theme.space.xSmall : Theme.space.small
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.textTheme.bodyLarge.font
    color: Theme.scheme.onSurface
    selectionColor: Theme.opacity30(Theme.scheme.primary)
    selectedTextColor: root.color
    placeholderText: qsTrId("effectiveRulesSearchHint")
    Accessible.role: Accessible.EditableText
    Accessible.name: root.placeholderText

    background: Rectangle {
        radius: Theme.radius.large
        color: Theme.palette.fieldFill
        border.width: 1
        border.color: root.activeFocus ? Theme.palette.fieldFocus : Theme.palette.fieldBorder
    }
    Text {
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.text === ""
        text: root.placeholderText
        font: root.font
        color: Theme.palette.description
        Accessible.ignored: true
    }
    KitIcon {
        x: Theme.space.small
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 20
    }
    IconButton {
        id: clearButton

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.text !== ""
        iconName: "clear"
        iconSize: 18
        text: qsTrId("delete")
        onClicked: root.clear()
    }
}
