pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The selection toolbar of the file editor page, in this order: Copy (a selection), Paste (editable),
// Cut (a selection, editable), Select all (a selection short of the whole text). It follows the
// selection while shown; after its first showing an empty selection takes it away, and so does having
// no entry to offer. An entry runs on the text and closes the toolbar. Shown, it takes the keyboard:
// Left and Right, Tab and Shift+Tab go round the entries, Space runs one, Escape closes it (the text
// keeps its selection).
Popup {
    id: root

    required property TextEdit edit
    required property bool readOnly

    property bool firstShow: true
    readonly property bool hasSelection: root.edit.selectionStart !== root.edit.selectionEnd
    readonly property bool wholeSelected: root.hasSelection && root.edit.selectionStart === 0
                                          && root.edit.selectionEnd === root.edit.length
    readonly property var entries: {
        const offered = []
        if (root.hasSelection)
            offered.push({ key: "copy", run: () => root.edit.copy() })
        if (!root.readOnly)
            offered.push({ key: "paste", run: () => root.edit.paste() })
        if (root.hasSelection && !root.readOnly)
            offered.push({ key: "cut", run: () => root.edit.cut() })
        if (root.hasSelection && !root.wholeSelected)
            offered.push({ key: "selectAll", run: () => root.edit.selectAll() })
        return offered
    }

    // Shows the toolbar at `at` in the text's coordinates: above the line there, or below it when the
    // view has no room above (it would cover the selection).
    function showAt(at: point) {
        const line = root.edit.positionToRectangle(root.edit.positionAt(at.x, at.y))
        const top = root.edit.mapToItem(root.parent, at.x, line.y)
        const above = top.y - root.height - Theme.space.medium
        root.x = top.x
        root.y = above >= 0 ? above : top.y + line.height + Theme.space.medium
        root.firstShow = true
        if (root.entries.length > 0)
            root.open()
    }
    // Focuses the entry `step` places from the focused one, round the ends.
    function moveFocus(step: int) {
        const count = buttons.count
        if (count === 0)
            return
        let index = 0
        for (let at = 0; at < count; ++at) {
            if (buttons.itemAt(at).activeFocus)
                index = (at + step + count) % count
        }
        buttons.itemAt(index).forceActiveFocus(Qt.TabFocusReason)
    }
    function rebuilt() {
        if (!root.opened)
            return
        if (root.firstShow) {
            root.firstShow = false
            return
        }
        if (!root.hasSelection || root.entries.length === 0)
            root.close()
    }

    onEntriesChanged: root.rebuilt()
    onOpened: root.moveFocus(0)
    padding: Theme.space.xSmall
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    background: Rectangle {
        radius: Theme.radius.small
        color: Theme.scheme.surfaceContainer
        border.width: 1
        border.color: Theme.scheme.outlineVariant
    }
    contentItem: Row {
        spacing: Theme.space.xxSmall
        Accessible.role: Accessible.ToolBar
        Keys.onLeftPressed: root.moveFocus(-1)
        Keys.onRightPressed: root.moveFocus(1)
        Keys.onTabPressed: root.moveFocus(1)
        Keys.onBacktabPressed: root.moveFocus(-1)

        Repeater {
            id: buttons

            model: root.entries

            KitButton {
                id: entry

                required property var modelData

                objectName: "toolbar_" + entry.modelData.key
                text: qsTrId(entry.modelData.key)
                padding: Theme.space.medium
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.MenuItem
                onClicked: {
                    entry.modelData.run()
                    root.close()
                }

                contentItem: Text {
                    text: entry.text
                    font: Theme.textTheme.labelLarge.font
                    color: Theme.scheme.onSurface
                    Accessible.ignored: true
                }
                background: Rectangle {
                    radius: Theme.radius.extraSmall
                    color: Theme.withAlpha(Theme.scheme.onSurface,
                                           entry.down ? 26 : entry.hovered || entry.visualFocus ? 20 : 0)
                }
            }
        }
    }
}
