import QtQuick
import QtQuick.Layouts
import Nelmo

// A card's or a section's header: an optional icon and the label (small title, cut with an ellipsis and
// a tooltip), and trailing actions. With actions the insets lose 8 (as spacing) above and below, and the
// actions sit in a box one small-title line plus 16 (as a size) high.
Item {
    id: root

    required property string label
    property string iconName: ""
    property list<Item> actions
    property real leftInset: Theme.measure.baseInfoInsets.left
    property real topInset: Theme.measure.baseInfoInsets.top
    property real rightInset: Theme.measure.baseInfoInsets.right
    property real bottomInset: Theme.measure.baseInfoInsets.bottom

    readonly property bool hasActions: root.actions.length > 0
    readonly property real verticalTrim: root.hasActions ? Theme.measure.mAp(8) : 0

    implicitWidth: row.implicitWidth + root.leftInset + root.rightInset
    implicitHeight: row.implicitHeight + Math.max(0, root.topInset - root.verticalTrim)
                    + Math.max(0, root.bottomInset - root.verticalTrim)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.leftInset
        anchors.rightMargin: root.rightInset
        anchors.topMargin: Math.max(0, root.topInset - root.verticalTrim)
        anchors.bottomMargin: Math.max(0, root.bottomInset - root.verticalTrim)
        spacing: 8

        KitIcon {
            visible: root.iconName !== ""
            name: root.iconName
            size: Theme.measure.ap(20)
            color: Theme.scheme.onSurfaceVariant
        }
        TooltipText {
            objectName: "label"
            Layout.fillWidth: true
            text: root.label
            font: Theme.textTheme.titleSmall.font
            color: Theme.scheme.onSurfaceVariant
        }
        Row {
            visible: root.hasActions
            Layout.preferredHeight: Theme.measure.titleSmallHeight + Theme.measure.ap(16)
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            layoutDirection: Qt.LeftToRight
            children: root.actions
        }
    }
}
