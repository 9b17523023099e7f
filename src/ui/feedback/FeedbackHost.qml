pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The window's answer to the controller: its messages, questions and text prompts (the administrator
// password among them) as the kit's dialogs through the window's OverlayHost (once it is up), its status
// messages handed on through `notice`, and the file dialogs of the process's picker.
Item {
    id: root

    // Dialogs asked for before the window's OverlayHost is up (it comes after the first frame), in order.
    property var waiting: []

    // A status message for the window's status-message queue.
    signal notice(string text)

    // `kind`: a dialog of FeedbackDialogs.
    function show(kind: string, properties: var, request: int) {
        dialogs.active = true
        const component = dialogs.item[kind]
        root.waiting.push(() => Overlays.host.showCommonDialog(component, properties,
                                                               result => bridge.answer(request, result)))
        root.showWaiting()
    }
    // Made at the first file request.
    function pickerDialog(): var {
        if (!pickerLoader.item)
            pickerLoader.setSource("PickerDialog.qml", {
                    "picker": picker
                })
        return pickerLoader.item
    }
    function showWaiting() {
        while (Overlays.host && root.waiting.length > 0)
            root.waiting.shift()()
    }

    Connections {
        target: Overlays

        function onHostChanged() {
            root.showWaiting()
        }
    }

    QuickInterfaceBridge {
        id: bridge

        installed: true
        onMessageRequested: (request, message, cancelable, title) => root.show("message", {
                title: title,
                message: message,
                cancelable: cancelable
            }, request)
        onUpdatingMessagesRequested: (request, messages, title) => root.show("updatingMessages", {
                title: title,
                messages: messages
            }, request)
        onInputRequested: (request, title, value, obscureText, message) => root.show("input", {
                title: title,
                value: value,
                obscureText: obscureText,
                message: message
            }, request)
        onNotifierRequested: text => root.notice(text)
    }
    QuickPicker {
        id: picker

        installed: true
        onSaveRequested: (fileName, folder) => root.pickerDialog().save(fileName, folder)
        onOpenRequested: folder => root.pickerDialog().choose(folder)
    }
    Loader {
        id: pickerLoader
    }

    // Made at the first request: the window's first frame does without the dialogs' shadow and blur.
    Loader {
        id: dialogs

        active: false
        source: "FeedbackDialogs.qml"
    }
}
