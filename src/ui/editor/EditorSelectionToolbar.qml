pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Nelmo

// The selection toolbar of the file editor page, in this order: Copy (a selection), Paste (editable),
// Cut (a selection, editable), Select all (a selection short of the whole text). It follows the
// selection while shown; after its first showing an empty selection takes it away, and so does having
// no entry to offer. An entry runs on the text and closes the toolbar.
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

    // Shows the toolbar at `at` in the text's coordinates.
    function showAt(at: point) {
        const place = root.edit.mapToItem(root.parent, at.x, at.y)
        root.x = place.x
        root.y = place.y - root.height - Theme.space.medium
        root.firstShow = true
        if (root.entries.length > 0)
            root.open()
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
    padding: Theme.space.xSmall
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    background: Rectangle {
        radius: Theme.radius.small
        color: Theme.scheme.surfaceContainer
        border.width: 1
        border.color: Theme.scheme.outlineVariant
    }
    contentItem: Row {
        Repeater {
            model: root.entries

            T.AbstractButton {
                id: entry

                required property var modelData

                objectName: "toolbar_" + entry.modelData.key
                text: qsTrId(entry.modelData.key)
                padding: Theme.space.medium
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.MenuItem
                Accessible.name: entry.text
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
                    color: Theme.withAlpha(Theme.scheme.onSurface, entry.down ? 26 : entry.hovered ? 20 : 0)
                }
            }
        }
    }
}
