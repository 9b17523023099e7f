import QtQuick
import QtQuick.Templates as T
import Nelmo

// The search field that replaces the title of an app bar in search mode: no border, the large title's
// type, "Search" as its hint; it takes the focus when it appears.
T.TextField {
    id: root

    implicitWidth: 200
    implicitHeight: Math.max(40, contentHeight + topPadding + bottomPadding)
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.textTheme.titleLarge.font
    color: Theme.scheme.onSurface
    selectionColor: Theme.opacity30(Theme.scheme.primary)
    selectedTextColor: root.color
    placeholderText: qsTrId("search")
    focus: true
    EnterKey.type: Qt.EnterKeySearch
    Accessible.role: Accessible.EditableText
    Accessible.name: root.placeholderText

    Component.onCompleted: root.forceActiveFocus()

    Text {
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        visible: root.text === ""
        text: root.placeholderText
        elide: Text.ElideRight
        font: Theme.textTheme.titleLarge.withWeight(Font.Normal).font
        color: Theme.scheme.onSurfaceVariant
        Accessible.ignored: true
    }
}
