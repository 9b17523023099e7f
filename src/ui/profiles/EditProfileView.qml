pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The edit sheet of one profile: its name and, for a URL profile, its URL and automatic update, then its
// stored file, which opens in the file editor or is replaced by an uploaded file. Fields are checked
// when Save is pressed. Leaving with new file content asks whether to save it first.
AdaptiveSheetScaffold {
    id: root

    required property string profileId

    readonly property alias form: form
    readonly property real rowGap: Theme.space.xxLarge
    // Room below the rows so that the floating Save button never covers the last one.
    readonly property real saveButtonRoom: 88

    function save() {
        nameField.validate()
        if (form.isUrl) {
            urlField.validate()
            if (form.autoUpdate)
                intervalField.validate()
        }
        form.submit()
    }
    function editFile() {
        const opening = form.editorOpening()
        Overlays.host.showSideSheet(Qt.createComponent("../editor/EditorPage.qml"), {
            title: opening.title,
            initialText: opening.text,
            languages: ["yaml"],
            saveAction: (page, title, text) => root.checkEdited(page, text),
            leaveCheck: (page, title, text) => root.mayLeaveEditor(page, text, opening.text)
        }, Overlays.host.width, false, text => {
            if (typeof text === "string")
                form.acceptEditedText(text)
        })
    }
    function checkEdited(page: Item, text: string) {
        form.checkEditedText(text, accepted => {
            if (accepted)
                page.close(text)
        })
    }
    // A changed text asks whether to keep it; Confirm checks it (the check closes the editor when it passes).
    function mayLeaveEditor(page: Item, text: string, openingText: string): var {
        if (text === openingText)
            return true
        return new Promise(resolve => form.askToCache(confirmed => {
            if (confirmed)
                root.checkEdited(page, text)
            resolve(!confirmed)
        }))
    }

    objectName: "editProfileView"
    interceptsBack: true
    onBackRequested: form.leave()

    EditProfileForm {
        id: form

        profileId: root.profileId
        onDone: root.done(true)
        onDismissed: root.done(undefined)
    }
    FloatLayout {
        anchors.fill: parent
        floating: CommonFloatingActionButton {
            objectName: "saveProfile"
            enabled: !form.busy
            iconName: "save"
            label: qsTrId("save")
            onClicked: root.save()
        }

        ScrollBody {
            anchors.fill: parent
            focus: true
            contentHeight: rows.height + Theme.space.xLarge + root.saveButtonRoom

            Column {
                id: rows

                x: Theme.space.xLarge
                y: Theme.space.xLarge
                width: parent.width - 2 * Theme.space.xLarge
                spacing: root.rowGap

                OutlinedTextField {
                    id: nameField
                    objectName: "profileName"
                    width: parent.width
                    labelText: qsTrId("name")
                    maximumLines: 1
                    autovalidate: false
                    initialText: form.name
                    validator: text => form.checkName(text)
                    onTextChanged: form.name = nameField.text
                    onSubmitted: urlField.visible ? urlField.forceActiveFocus() : root.save()
                }
                OutlinedTextField {
                    id: urlField
                    objectName: "profileUrl"
                    visible: form.isUrl
                    width: parent.width
                    labelText: qsTrId("url")
                    maximumLines: 5
                    autovalidate: false
                    initialText: form.url
                    validator: text => form.checkUrl(text)
                    onTextChanged: form.url = urlField.text
                }
                SwitchListItem {
                    objectName: "profileAutoUpdate"
                    visible: form.isUrl
                    width: parent.width
                    title: qsTrId("autoUpdate")
                    checked: form.autoUpdate
                    onToggled: value => form.autoUpdate = value
                }
                OutlinedTextField {
                    id: intervalField
                    objectName: "profileInterval"
                    visible: form.isUrl && form.autoUpdate
                    width: parent.width
                    labelText: qsTrId("autoUpdateInterval")
                    maximumLines: 1
                    autovalidate: false
                    initialText: form.interval
                    validator: text => form.checkInterval(text)
                    onTextChanged: form.interval = intervalField.text
                }
                Column {
                    visible: form.fileLine !== ""
                    width: parent.width
                    spacing: Theme.space.medium

                    Text {
                        text: qsTrId("profile")
                        font: Theme.textTheme.titleMedium.font
                        color: Theme.scheme.onSurface
                    }
                    Text {
                        objectName: "profileFileLine"
                        text: form.fileLine
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.scheme.onSurfaceVariant
                        Accessible.role: Accessible.StaticText
                        Accessible.name: form.fileLine
                    }
                    Row {
                        spacing: Theme.space.medium

                        CommonChip {
                            objectName: "editProfileFile"
                            label: qsTrId("edit")
                            avatar: "edit"
                            onClicked: root.editFile()
                        }
                        CommonChip {
                            objectName: "uploadProfileFile"
                            label: qsTrId("upload")
                            avatar: "upload"
                            onClicked: form.upload()
                        }
                    }
                }
            }
        }
    }
}
