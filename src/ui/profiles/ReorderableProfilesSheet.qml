pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The profiles in an order of the user's: a long press on a row's handle lifts it and it lands where it
// is let go; Alt or Ctrl with an arrow (or a screen reader's scroll actions) moves the focused row. The check
// mark closes the sheet with the new order; closing it any other way drops the moves.
AdaptiveSheetScaffold {
    id: root

    // The profiles as the page showed them when the sort button was pressed: `profileId` and `label`.
    required property var rows

    readonly property real sidePadding: Theme.space.xLarge
    readonly property real topPadding: Theme.space.large
    readonly property real bottomPadding: 32
    readonly property real handleWidth: 56
    readonly property alias order: order

    title: qsTrId("profilesSort")
    actions: [
        IconButton {
            objectName: "saveProfilesOrder"
            iconName: "check"
            iconSize: root.isBottomSheet ? 20 : 24
            iconColor: Theme.scheme.onSecondaryContainer
            text: qsTrId("save")
            background: Rectangle {
                radius: height / 2
                color: Theme.scheme.secondaryContainer
            }
            onClicked: root.done(order.ids())
        }
    ]

    ProfileOrderModel {
        id: order
        Component.onCompleted: order.load(root.rows)
    }
    ReorderableListView {
        id: list

        anchors.fill: parent
        leftMargin: root.sidePadding
        rightMargin: root.sidePadding
        topMargin: root.topPadding
        bottomMargin: root.bottomPadding
        model: order
        onMoveRequested: (from, to) => order.move(from, to)
        decorator: CommonInputListItem {
            id: decorator

            title: ""
            isDecorator: true
            pressable: false
            Accessible.ignored: true
        }

        delegate: ReorderableRow {
            id: row

            required property string profileId
            required property string label

            height: item.height
            // Only the handle lifts the row.
            pointerLeftInset: row.width - root.handleWidth
            onLifted: decorator.title = row.label

            CommonInputListItem {
                id: item

                width: parent.width
                focus: true
                title: row.label
                isFirst: row.index === 0
                isLast: row.index === list.count - 1
                pressable: false
                trailing: KitIcon {
                    name: "drag_handle"
                }
                Accessible.onScrollUpAction: row.moveBy(-1)
                Accessible.onScrollDownAction: row.moveBy(1)
            }
        }
    }
}
