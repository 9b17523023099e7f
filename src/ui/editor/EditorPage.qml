pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The one page that shows or edits a whole text document with syntax colouring. The opener decides what
// happens to the text through two functions: `saveAction(page, title, text)` (none makes the page
// read-only) and `leaveCheck(page, title, text)`, which answers (or promises) whether the page may close.
// The page never closes by itself after saving: the save action calls `close(result)`.
CommonScaffold {
    id: root

    required property string initialText
    // Mode names, the first known one colouring the text.
    property var languages: ["yaml"]
    property bool titleEditable: false
    property bool supportImport: false
    property var saveAction: null
    property var leaveCheck: null
    property bool mobile: false

    readonly property bool readOnly: root.saveAction === null
    // The title as the field holds it.
    property string editedTitle: root.title
    readonly property bool canSave: document.modified || root.editedTitle !== root.title
    // What the title reads to a screen reader, also while the field is empty.
    readonly property string spokenTitle: root.editedTitle !== "" ? root.editedTitle : qsTrId("unnamed")
    readonly property real menuOffset: root.mobile ? 0 : 20
    readonly property alias document: document
    readonly property alias find: finder
    readonly property alias textEdit: area.textEdit

    signal done(var result)

    function close(result: var) {
        toolbar.close()
        root.done(result)
    }
    function leave() {
        if (!root.leaveCheck) {
            root.close(undefined)
            return
        }
        const settle = allowed => {
            if (allowed)
                root.close(undefined)
        }
        const answer = root.leaveCheck(root, root.editedTitle, document.text())
        if (answer && typeof answer.then === "function")
            answer.then(settle)
        else
            settle(answer)
    }
    function openSearch() {
        finder.setCaret(area.textEdit.cursorPosition)
        finder.open()
        findPanel.focusInput()
    }
    function importFromUrl() {
        Overlays.host.showCommonDialog(Qt.createComponent("../kit/InputDialog.qml"), {
            title: qsTrId("import"),
            labelText: qsTrId("url"),
            value: "",
            validator: text => document.urlError(text)
        }, url => {
            if (url)
                document.importUrl(url)
        })
    }

    backAction: () => root.leave()
    titleItem: TextInput {
        id: titleInput
        objectName: "titleField"
        text: root.title
        enabled: root.titleEditable
        font: Theme.textTheme.titleLarge.font
        color: Theme.scheme.onSurface
        clip: true
        selectByMouse: true
        // At most 20 characters as the user sees them (code points), whatever UTF-16 needs.
        validator: RegularExpressionValidator {
            regularExpression: /^.{0,20}$/
        }
        Accessible.role: Accessible.EditableText
        Accessible.name: root.spokenTitle
        onTextChanged: root.editedTitle = titleInput.text

        Text {
            visible: titleInput.text === ""
            text: qsTrId("unnamed")
            font: titleInput.font
            color: Theme.scheme.onSurfaceVariant
            Accessible.ignored: true
        }
    }
    actions: [
        IconButton {
            objectName: "saveButton"
            visible: !root.readOnly
            enabled: root.canSave
            iconName: "save"
            text: qsTrId("save")
            onClicked: root.saveAction(root, root.editedTitle, document.text())
        },
        CommonPopupBox {
            id: menu
            objectName: "editorMenu"

            entries: root.supportImport && !root.readOnly ? [searchEntry, undoEntry, redoEntry, fetchEntry]
                                                         : [searchEntry, undoEntry, redoEntry]

            IconButton {
                objectName: "moreButton"
                iconName: "more_vert"
                text: qsTrId("more")
                onClicked: menu.open(Qt.point(0, root.menuOffset))
            }
        }
    ]

    PopupMenuEntry {
        id: searchEntry
        label: qsTrId("search")
        icon: "search"
        action: () => root.openSearch()
    }
    PopupMenuEntry {
        id: undoEntry
        label: qsTrId("undo")
        icon: "undo"
        action: area.textEdit.canUndo ? () => area.textEdit.undo() : null
    }
    PopupMenuEntry {
        id: redoEntry
        label: qsTrId("redo")
        icon: "redo"
        action: area.textEdit.canRedo ? () => area.textEdit.redo() : null
    }
    PopupMenuEntry {
        id: fetchEntry
        label: qsTrId("externalFetch")
        icon: "arrow_downward"
        subEntries: [
            PopupMenuEntry {
                label: qsTrId("importUrl")
                action: () => root.importFromUrl()
            },
            PopupMenuEntry {
                label: qsTrId("importFile")
                action: () => document.importFile()
            }
        ]
    }
    CodeDocument {
        id: document
        textDocument: area.textEdit.textDocument
        initialText: root.initialText
        languages: root.languages
    }
    FindController {
        id: finder
        textDocument: area.textEdit.textDocument
        onCurrentMatchMoved: {
            area.textEdit.select(finder.currentStart, finder.currentEnd)
            area.reveal(area.textEdit.positionToRectangle(finder.currentStart))
        }
    }
    FindPanel {
        id: findPanel
        objectName: "findPanel"
        width: parent.width
        find: finder
        mobile: root.mobile
    }
    CodeArea {
        id: area
        objectName: "codeArea"
        anchors.top: findPanel.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        document: root.document
        readOnly: root.readOnly
        accessibleName: root.spokenTitle
        onToolbarRequested: at => toolbar.showAt(at)
    }
    EditorSelectionToolbar {
        id: toolbar
        objectName: "selectionToolbar"
        parent: area
        edit: area.textEdit
        readOnly: root.readOnly
    }
}
