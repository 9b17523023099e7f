pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A page that edits a list of unique texts: Add, a tap to edit a row, a long press to drag it elsewhere
// (or Alt or Ctrl with an arrow), check boxes to select rows for deletion, and Reset (after a
// confirmation) back to the list it was opened with. Back clears a selection first; otherwise the page closes with the edited list.
AdaptiveSheetScaffold {
    id: root

    property var items: []
    // The text a row shows for an item.
    property var textOf: item => item
    // The list as edited so far.
    readonly property alias editor: editor

    readonly property real listPadding: Theme.space.xLarge
    readonly property real listBottomPadding: 80
    // The end of a row that its check box keeps: a press there does not lift the row.
    readonly property real checkBoxArea: 56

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
    ReorderableListView {
        id: list

        anchors.fill: parent
        visible: editor.count > 0
        leftMargin: root.listPadding
        rightMargin: root.listPadding
        topMargin: root.listPadding
        bottomMargin: root.listBottomPadding
        model: editor
        onMoveRequested: (from, to) => editor.move(from, to)
        // No rounding, no divider.
        decorator: CommonSelectedInputListItem {
            id: decorator

            title: ""
            isDecorator: true
            Accessible.ignored: true
        }

        delegate: ReorderableRow {
            id: row

            required property string text
            required property bool selected
            required property bool isFirst
            required property bool isLast

            height: item.height
            pointerRightInset: root.checkBoxArea
            onClicked: editor.selecting ? editor.toggleSelected(row.text) : root.addOrEdit(row.text)
            onLifted: {
                decorator.title = item.title
                decorator.isSelected = row.selected
            }

            CommonSelectedInputListItem {
                id: item

                width: parent.width
                focus: true
                title: root.textOf(row.text)
                isSelected: row.selected
                isSelecting: editor.selecting
                isFirst: row.isFirst
                isLast: row.isLast
                onSelected: editor.toggleSelected(row.text)
                onEdited: root.addOrEdit(row.text)
                // Moved without the pointer: a screen reader's scroll actions.
                Accessible.onScrollUpAction: row.moveBy(-1)
                Accessible.onScrollDownAction: row.moveBy(1)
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
