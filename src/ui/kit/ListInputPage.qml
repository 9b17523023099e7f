pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A page that edits a list of unique texts: Add, a tap to edit a row, a long press to drag it elsewhere,
// check boxes to select rows for deletion, and Reset (after a confirmation) back to the list it was
// opened with. Back clears a selection first; otherwise the page closes with the edited list.
AdaptiveSheetScaffold {
    id: root

    property var items: []
    // The text a row shows for an item.
    property var textOf: item => item
    // The list as edited so far.
    readonly property alias editor: editor

    readonly property real listPadding: Theme.space.xLarge
    readonly property real listBottomPadding: 80
    readonly property int liftDuration: Theme.motion.medium1
    readonly property real liftedScale: 1.02

    // Asks for a new or edited value; a text that is already another row's is refused.
    function addOrEdit(item: var) {
        const editing = item === undefined ? "" : item
        Overlays.host.showCommonDialog(addDialog, {
            title: item === undefined ? qsTrId("add") : qsTrId("edit"),
            valueField: {
                label: qsTrId("value"),
                value: editing,
                validator: text => editor.isDuplicate(text, editing) ? qsTrId("valueExistsTip") : ""
            }
        }, text => {
            if (text === undefined) {
                return
            }
            if (item === undefined) {
                editor.add(text)
            } else {
                editor.replace(item, text)
            }
        })
    }
    function askReset() {
        Overlays.host.showCommonDialog(messageDialog, {
            title: qsTrId("tip"),
            message: qsTrId("resetPageChangesTip")
        }, confirmed => {
            if (confirmed === true) {
                editor.reset()
            }
        })
    }

    interceptsBack: true
    onBackRequested: {
        if (editor.leave()) {
            root.done(editor.items)
        }
    }
    actions: [
        MinIconButton {
            visible: editor.selecting
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            iconName: "delete"
            text: qsTrId("delete")
            iconColor: Theme.scheme.onSecondaryContainer
            background: Rectangle {
                radius: height / 2
                color: Theme.scheme.secondaryContainer
            }
            onClicked: editor.deleteSelected()
        },
        MinIconButton {
            visible: !editor.selecting && editor.edited
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            iconName: "replay"
            text: qsTrId("reset")
            iconColor: Theme.scheme.onSecondaryContainer
            background: Rectangle {
                radius: height / 2
                color: Theme.scheme.secondaryContainer
            }
            onClicked: root.askReset()
        },
        MinFilledButton {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: editor.selecting ? qsTrId("selectAll") : qsTrId("add")
            fillColor: editor.selecting ? Theme.scheme.primary : Theme.scheme.secondaryContainer
            labelColor: editor.selecting ? Theme.scheme.onPrimary : Theme.scheme.onSecondaryContainer
            onClicked: editor.selecting ? editor.selectAll() : root.addOrEdit(undefined)
        }
    ]

    ListInputEditor {
        id: editor

        originItems: root.items
    }

    NullStatus {
        anchors.fill: parent
        visible: editor.count === 0
        label: qsTrId("noData")
    }
    ListView {
        id: list

        // The row being dragged, and the slot (0 to the row count) it would land in.
        property int draggedIndex: -1
        property int dropSlot: -1

        function slotAt(contentY: real): int {
            const index = list.indexAt(list.width / 2, contentY)
            if (index < 0) {
                return contentY < list.originY + list.topMargin ? 0 : list.count
            }
            const row = list.itemAtIndex(index)
            return contentY > row.y + row.height / 2 ? index + 1 : index
        }

        anchors.fill: parent
        visible: editor.count > 0
        leftMargin: root.listPadding
        rightMargin: root.listPadding
        topMargin: root.listPadding
        bottomMargin: root.listBottomPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: list.draggedIndex < 0
        model: editor

        // A scope: the list gives the focus to its current row, which hands it to the row's item.
        delegate: FocusScope {
            id: row

            required property string text
            required property bool selected
            required property bool isFirst
            required property bool isLast
            required property int index

            width: list.width - list.leftMargin - list.rightMargin
            height: item.height

            // One row up (-1) or down (1); the row moves with its delegate, which keeps the focus. Nothing at
            // the list's end.
            function moveBy(step: int) {
                const to = row.index + step
                if (to >= 0 && to < list.count) {
                    editor.move(row.index, step < 0 ? to : to + 1)
                    list.positionViewAtIndex(to, ListView.Contain)
                }
            }
            // Ctrl with an arrow moves the row, at the list's end too; a plain arrow moves the focus as in any list.
            function moveOnKey(event: KeyEvent, step: int) {
                if (event.modifiers & Qt.ControlModifier)
                    row.moveBy(step)
                else
                    event.accepted = false
            }

            CommonSelectedInputListItem {
                id: item

                width: parent.width
                focus: true
                opacity: list.draggedIndex === row.index ? 0 : 1
                title: root.textOf(row.text)
                isSelected: row.selected
                isSelecting: editor.selecting
                isFirst: row.isFirst
                isLast: row.isLast
                onSelected: editor.toggleSelected(row.text)
                onEdited: root.addOrEdit(row.text)
                // Moved without the pointer: Ctrl with an arrow, or a screen reader's scroll actions.
                Accessible.onScrollUpAction: row.moveBy(-1)
                Accessible.onScrollDownAction: row.moveBy(1)
                Keys.onUpPressed: event => row.moveOnKey(event, -1)
                Keys.onDownPressed: event => row.moveOnKey(event, 1)
            }
            // A long press lifts the row; it follows the pointer and lands where it is let go.
            MouseArea {
                id: pointer

                anchors.fill: parent
                anchors.rightMargin: 56
                pressAndHoldInterval: 500
                preventStealing: list.draggedIndex === row.index
                onClicked: editor.selecting ? editor.toggleSelected(row.text) : root.addOrEdit(row.text)
                onPressAndHold: mouse => {
                    decorator.lift(item.title, row.selected, row.y, mouse.y)
                    list.draggedIndex = row.index
                    list.dropSlot = row.index
                }
                onPositionChanged: mouse => {
                    if (list.draggedIndex !== row.index) {
                        return
                    }
                    const point = pointer.mapToItem(list.contentItem, mouse.x, mouse.y)
                    decorator.follow(point.y)
                    list.dropSlot = list.slotAt(decorator.y + decorator.height / 2)
                }
                onReleased: {
                    if (list.draggedIndex === row.index) {
                        const from = list.draggedIndex
                        list.draggedIndex = -1
                        decorator.visible = false
                        editor.move(from, list.dropSlot)
                    }
                }
                onCanceled: {
                    list.draggedIndex = -1
                    decorator.visible = false
                }
            }
        }

        // Where the lifted row would land.
        Rectangle {
            visible: list.draggedIndex >= 0
            parent: list.contentItem
            x: 0
            width: list.width - list.leftMargin - list.rightMargin
            height: 2
            color: Theme.scheme.primary
            y: {
                if (list.dropSlot < 0 || list.count === 0) {
                    return 0
                }
                const last = list.dropSlot >= list.count
                const item = list.itemAtIndex(last ? list.count - 1 : list.dropSlot)
                return item ? (last ? item.y + item.height : item.y) - 1 : 0
            }
        }
        // The lifted copy of the dragged row: no rounding, no divider, a little larger.
        CommonSelectedInputListItem {
            id: decorator

            property real grabOffset: 0
            // 0 at rest, 1 lifted.
            property real lifted: 0

            function lift(title: string, selected: bool, rowY: real, grabY: real) {
                decorator.title = title
                decorator.isSelected = selected
                decorator.grabOffset = grabY
                decorator.y = rowY
                decorator.visible = true
                liftAnimation.restart()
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
            scale: 1 + (root.liftedScale - 1) * decorator.lifted

            NumberAnimation {
                id: liftAnimation

                target: decorator
                property: "lifted"
                from: 0
                to: 1
                duration: root.liftDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeInOut
            }
        }
    }

    Component {
        id: addDialog

        AddDialog {}
    }
    Component {
        id: messageDialog

        MessageDialog {}
    }
}
