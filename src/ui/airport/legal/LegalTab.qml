import QtQuick
import QtQuick.Templates as T
import Nelmo

// A tab of the legal page: bold in the brand colour and underlined while selected, grey otherwise.
T.TabButton {
    id: root

    property bool selected: false

    implicitWidth: label.implicitWidth + 2 * 16
    Accessible.role: Accessible.PageTab
    Accessible.name: root.text
    Accessible.selected: root.selected

    contentItem: Text {
        id: label

        text: root.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.textTheme.titleSmall.withWeight(root.selected ? Font.Bold : Font.Normal).font
        color: root.selected ? Theme.palette.brand : Theme.scheme.onSurfaceVariant
    }
    background: Item {
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: label.implicitWidth
            height: 2
            visible: root.selected
            color: Theme.palette.brand
        }
    }
}
