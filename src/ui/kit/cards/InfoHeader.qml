import QtQuick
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
    readonly property real topSpace: Math.max(0, root.topInset - root.verticalTrim)
    readonly property real rowHeight: Math.max(title.implicitHeight, actionBox.height)

    implicitWidth: root.leftInset + leading.width + title.implicitWidth + 8 + actionBox.width + root.rightInset
    implicitHeight: root.topSpace + root.rowHeight + Math.max(0, root.bottomInset - root.verticalTrim)

    Row {
        id: leading
        x: root.leftInset
        y: root.topSpace + (root.rowHeight - height) / 2
        visible: root.iconName !== ""
        width: visible ? implicitWidth : 0
        rightPadding: Theme.space.medium

        KitIcon {
            name: root.iconName
            size: Theme.measure.ap(20)
            color: Theme.scheme.onSurfaceVariant
        }
    }
    TooltipText {
        id: title
        objectName: "label"
        x: root.leftInset + leading.width
        y: root.topSpace + (root.rowHeight - height) / 2
        width: Math.max(0, root.width - x - 8 - actionBox.width - root.rightInset)
        text: root.label
        font: Theme.textTheme.titleSmall.font
        color: Theme.scheme.onSurfaceVariant
    }
    Row {
        id: actionBox
        x: root.width - root.rightInset - width
        y: root.topSpace
        visible: root.hasActions
        height: root.hasActions ? Theme.measure.titleSmallHeight + Theme.measure.ap(16) : 0
        children: root.actions
    }
}
