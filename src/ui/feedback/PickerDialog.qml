import QtQuick
import QtQuick.Dialogs
import Nelmo

// The file dialog of the process's picker, for a file to save or one to open; one request at a time.
// A file of its own, loaded at the first request, so that the dialogs' module stays out of the start.
FileDialog {
    id: root

    required property QuickPicker picker

    function save(fileName: string, folder: url) {
        root.fileMode = FileDialog.SaveFile
        root.currentFolder = folder
        root.selectedFile = folder + "/" + encodeURIComponent(fileName)
        root.open()
    }
    function choose(folder: url) {
        root.fileMode = FileDialog.OpenFile
        root.currentFolder = folder
        root.open()
    }

    objectName: "pickerDialog"
    // Qt's own label reads "Open" in both modes.
    acceptLabel: root.fileMode === FileDialog.SaveFile ? qsTrId("save") : ""
    onAccepted: root.picker.answer(root.selectedFile)
    onRejected: root.picker.cancel()
}
