pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// A row of a grouped list: the first row rounds the group's top corners, the last its bottom ones, and a
// thin divider separates a row from the next. The floating copy of a dragged row (`isDecorator`) has no
// rounding and no divider.
Item {
    id: root

    required property string title
    property string subtitle
    property Item trailing: null
    property bool isFirst: false
    property bool isLast: false
    property bool isDecorator: false
    property bool isSelected: false
    // Whether a press does something (`pressed`).
    property bool pressable: true

    readonly property real outerRadius: 24
    readonly property real dividerIndent: 14

    signal pressed

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + (root.isDecorator || root.isLast ? 0 : 1)

    Item {
        id: shape

        readonly property bool rounded: !root.isDecorator && (root.isFirst || root.isLast)

        anchors.fill: parent
        // The row's own highlight is rounded by a mask where shader effects are drawn (the software
        // renderer draws none, and the mask would hide the row there).
        layer.enabled: shape.rounded && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Item {
                width: shape.width
                height: shape.height

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: root.isFirst ? 0 : -root.outerRadius
                    anchors.bottomMargin: root.isLast ? 0 : -root.outerRadius
                    radius: root.outerRadius
                }
            }
        }

        // The group's rounded corners in every renderer.
        RoundedEndsFill {
            anchors.fill: parent
            roundsTop: shape.rounded && root.isFirst
            roundsBottom: shape.rounded && root.isLast
            cornerRadius: root.outerRadius
            color: root.isSelected ? Theme.withAlpha(Theme.scheme.secondaryContainer, 204)
                                   : Theme.scheme.surfaceContainerHigh
        }
        ListItem {
            id: row

            width: parent.width
            title: root.title
            subtitle: root.subtitle
            trailing: root.trailing
            minVerticalPadding: 14
            interactive: root.pressable && !root.isDecorator
            titleColor: root.isSelected ? Theme.scheme.onSecondaryContainer : Theme.scheme.onSurfaceVariant
            onTapped: root.pressed()
        }
        Rectangle {
            id: divider

            visible: !root.isDecorator && !root.isLast
            anchors.top: row.bottom
            x: root.dividerIndent
            width: parent.width - 2 * root.dividerIndent
            height: 1
            color: Theme.scheme.outlineVariant
        }
    }
}
