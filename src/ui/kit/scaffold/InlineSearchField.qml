import QtQuick
import QtQuick.Templates as T
import Nelmo

// The search field that stands in an app bar as its title: filled, rounded, with a search icon before
// the text; its outline turns blue while it has focus.
T.TextField {
    id: root

    property string hint: ""

    implicitWidth: 200
    implicitHeight: Math.max(40, contentHeight + topPadding + bottomPadding)
    leftPadding: 40
    rightPadding: Theme.space.xSmall
    topPadding: Theme.space.large
    bottomPadding: Theme.space.large
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.textTheme.titleMedium.withSize(15).withWeight(Font.Medium).font
    color: Theme.palette.title
    selectionColor: Theme.opacity30(Theme.scheme.primary)
    selectedTextColor: root.color
    inputMethodHints: Qt.ImhNoPredictiveText
    EnterKey.type: Qt.EnterKeySearch
    Accessible.role: Accessible.EditableText
    Accessible.name: root.placeholderText
    placeholderText: root.hint !== "" ? root.hint : qsTrId("search")

    Text {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        verticalAlignment: Text.AlignVCenter
        visible: root.text === ""
        text: root.placeholderText
        elide: Text.ElideRight
        font: Theme.textTheme.titleMedium.withSize(15).font
        color: Theme.withAlpha(Theme.scheme.onSurfaceVariant, 217)
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: Theme.radius.dialog
        color: Theme.palette.fieldFill
        border.width: 1
        border.color: root.activeFocus ? Theme.palette.fieldFocus : Theme.palette.fieldBorder

        KitIcon {
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 22
            color: Theme.palette.slate
        }
    }
}
