pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Nelmo

// The window's answer to the controller: its messages, questions and text prompts (the administrator
// password among them) as the kit's dialogs through the window's OverlayHost, its status messages handed
// on through `notice`, and the file dialogs of the process's picker.
Item {
    id: root

    // A status message for the window's status-message queue.
    signal notice(string text)

    function show(component: Component, properties: var, request: int) {
        Overlays.host.showCommonDialog(component, properties, result => bridge.answer(request, result))
    }

    QuickInterfaceBridge {
        id: bridge

        installed: true
        onMessageRequested: (request, message, cancelable, title) => root.show(messageDialog, {
                title: title,
                message: message,
                cancelable: cancelable
            }, request)
        onUpdatingMessagesRequested: (request, messages, title) => root.show(updatingMessagesDialog, {
                title: title,
                messages: messages
            }, request)
        onInputRequested: (request, title, value, obscureText) => root.show(inputDialog, {
                title: title,
                value: value,
                obscureText: obscureText
            }, request)
        onNotifierRequested: text => root.notice(text)
    }
    QuickPicker {
        id: picker

        installed: true
        onSaveRequested: (fileName, folder) => {
            saveDialog.currentFolder = folder
            saveDialog.selectedFile = folder + "/" + encodeURIComponent(fileName)
            saveDialog.open()
        }
        onOpenRequested: folder => {
            openDialog.currentFolder = folder
            openDialog.open()
        }
    }

    FileDialog {
        id: saveDialog

        objectName: "saveDialog"
        fileMode: FileDialog.SaveFile
        onAccepted: picker.answer(saveDialog.selectedFile)
        onRejected: picker.cancel()
    }
    FileDialog {
        id: openDialog

        objectName: "openDialog"
        fileMode: FileDialog.OpenFile
        onAccepted: picker.answer(openDialog.selectedFile)
        onRejected: picker.cancel()
    }

    Component {
        id: messageDialog

        MessageDialog {}
    }
    Component {
        id: updatingMessagesDialog

        UpdatingMessagesDialog {}
    }
    Component {
        id: inputDialog

        InputDialog {}
    }
}
