pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The profiles in an order of the user's: a long press on a row's handle lifts it and it lands where it
// is let go; Alt with an arrow (or a screen reader's scroll actions) moves the focused row. The check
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
    ListView {
        id: list

        // The row being dragged, and the slot (0 to the row count) it would land in.
        property int draggedIndex: -1
        property int dropSlot: -1

        function slotAt(contentY: real): int {
            const index = list.indexAt(list.width / 2, contentY)
            if (index < 0)
                return contentY < list.originY + list.topMargin ? 0 : list.count
            const row = list.itemAtIndex(index)
            return contentY > row.y + row.height / 2 ? index + 1 : index
        }

        anchors.fill: parent
        leftMargin: root.sidePadding
        rightMargin: root.sidePadding
        topMargin: root.topPadding
        bottomMargin: root.bottomPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: list.draggedIndex < 0
        model: order

        // A screen reader reads a moved row in its new place.
        ShownOrderKeeper {
            content: list.contentItem
        }

        delegate: FocusScope {
            id: row

            required property string profileId
            required property string label
            required property int index

            // One row up (-1) or down (1); nothing at the list's end.
            function moveBy(step: int) {
                const to = row.index + step
                if (to >= 0 && to < list.count) {
                    order.move(row.index, step < 0 ? to : to + 1)
                    list.positionViewAtIndex(to, ListView.Contain)
                }
            }
            function moveOnKey(event: KeyEvent, step: int) {
                if (event.modifiers & Qt.AltModifier)
                    row.moveBy(step)
                else
                    event.accepted = false
            }

            width: list.width - list.leftMargin - list.rightMargin
            height: item.height

            CommonInputListItem {
                id: item

                width: parent.width
                focus: true
                opacity: list.draggedIndex === row.index ? 0 : 1
                title: row.label
                isFirst: row.index === 0
                isLast: row.index === list.count - 1
                pressable: false
                trailing: KitIcon {
                    name: "drag_handle"
                }
                Accessible.onScrollUpAction: row.moveBy(-1)
                Accessible.onScrollDownAction: row.moveBy(1)
                Keys.onUpPressed: event => row.moveOnKey(event, -1)
                Keys.onDownPressed: event => row.moveOnKey(event, 1)
            }
            // A long press on the handle lifts the row; it follows the pointer and lands where let go.
            MouseArea {
                id: handle

                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: root.handleWidth
                preventStealing: list.draggedIndex === row.index
                onPressAndHold: mouse => {
                    decorator.lift(row.label, row.y, mouse.y)
                    list.draggedIndex = row.index
                    list.dropSlot = row.index
                }
                onPositionChanged: mouse => {
                    if (list.draggedIndex !== row.index)
                        return
                    const point = handle.mapToItem(list.contentItem, mouse.x, mouse.y)
                    decorator.follow(point.y)
                    list.dropSlot = list.slotAt(decorator.y + decorator.height / 2)
                }
                onReleased: {
                    if (list.draggedIndex === row.index) {
                        const from = list.draggedIndex
                        list.draggedIndex = -1
                        decorator.visible = false
                        order.move(from, list.dropSlot)
                    }
                }
                onCanceled: {
                    list.draggedIndex = -1
                    decorator.visible = false
                }
            }
        }

        // The lifted copy of the dragged row.
        CommonInputListItem {
            id: decorator

            property real grabOffset: 0

            function lift(title: string, rowY: real, grabY: real) {
                decorator.title = title
                decorator.grabOffset = grabY
                decorator.y = rowY
                decorator.visible = true
            }
            function follow(pointerY: real) {
                decorator.y = pointerY - decorator.grabOffset
            }

            parent: list.contentItem
            visible: false
            z: 2
            width: list.width - list.leftMargin - list.rightMargin
            title: ""
            isDecorator: true
            pressable: false
            Accessible.ignored: true
        }
    }
}
