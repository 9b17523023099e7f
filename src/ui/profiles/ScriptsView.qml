pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The user's scripts: pick one, add a script, edit or delete the picked one. A script opens in the file
// editor page as JavaScript with an editable title and import; saving an unnamed script asks for its
// name. The back action clears a pick first and leaves the page only when nothing is picked.
CommonScaffold {
    id: root

    readonly property alias scripts: scripts
    readonly property bool picked: scripts.pickedId !== ""

    signal done(var result)

    function back() {
        if (root.picked)
            scripts.clearPick()
        else
            root.done(undefined)
    }
    function openEditor(scriptId: string) {
        const opening = scripts.editorFor(scriptId)
        Overlays.host.pushPage(Qt.createComponent("../editor/EditorPage.qml"), {
            title: opening.title,
            initialText: opening.text,
            languages: ["javascript"],
            titleEditable: true,
            supportImport: true,
            saveAction: (page, title, text) => root.save(page, title, text, scriptId),
            leaveCheck: (page, title, text) => root.mayLeave(page, title, text, opening.text, scriptId)
        }, null)
    }
    function save(page: Item, title: string, text: string, scriptId: string) {
        if (title !== "") {
            if (scripts.store(scriptId, title, text))
                page.close(undefined)
            return
        }
        Overlays.host.showCommonDialog(Qt.createComponent("../kit/InputDialog.qml"), {
            title: qsTrId("save"),
            value: "",
            hintText: qsTrId("pleaseEnterScriptName"),
            validator: name => scripts.nameError(name, scriptId)
        }, name => {
            if (name && scripts.store(scriptId, name, text))
                page.close(undefined)
        })
    }
    // Leaving with a changed text asks to save; Confirm saves (the save closes the editor when it stores).
    function mayLeave(page: Item, title: string, text: string, openingText: string, scriptId: string): var {
        if (text === openingText)
            return true
        return new Promise(resolve => scripts.askToSave(confirmed => {
            if (confirmed)
                root.save(page, title, text, scriptId)
            resolve(!confirmed)
        }))
    }

    title: qsTrId("script")
    // Pushed over another page, it must not let that page show through.
    backgroundColor: Theme.scheme.surface
    backAction: () => root.back()
    actions: [
        MinIconButton {
            objectName: "deleteScript"
            visible: root.picked
            iconName: "delete"
            text: qsTrId("delete")
            iconColor: Theme.scheme.onSecondaryContainer
            background: Rectangle {
                radius: height / 2
                color: Theme.scheme.secondaryContainer
            }
            onClicked: scripts.deletePicked()
        },
        MinFilledButton {
            objectName: root.picked ? "editScript" : "addScript"
            text: root.picked ? qsTrId("edit") : qsTrId("add")
            fillColor: root.picked ? Theme.scheme.primary : Theme.scheme.secondaryContainer
            labelColor: root.picked ? Theme.scheme.onPrimary : Theme.scheme.onSecondaryContainer
            onClicked: root.openEditor(scripts.pickedId)
        }
    ]

    ScriptsViewModel {
        id: scripts
    }
    NullStatus {
        anchors.fill: parent
        visible: scripts.count === 0
        label: qsTrId("noScriptsYet")
    }
    CommonListView {
        id: list
        objectName: "scriptsList"

        anchors.fill: parent
        visible: scripts.count > 0
        topMargin: Theme.space.xLarge
        bottomMargin: Theme.space.xLarge
        model: scripts

        delegate: CommonSelectedListItem {
            required property string scriptId
            required property string label
            required property bool picked

            width: ListView.view.width
            title: label
            isSelected: picked
            onSelected: scripts.pick(scriptId)
            onPressed: scripts.pick(scriptId)
        }
    }
}
