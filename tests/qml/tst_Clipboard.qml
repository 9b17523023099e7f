import QtQuick
import QtTest
import Nelmo

// Copying puts the text on the clipboard and says so: "Copied to clipboard", or the screen's own toast.
TestCase {
    id: testCase
    name: "Clipboard"
    when: windowShown
    visible: true
    width: 400
    height: 200

    TextEdit {
        id: pasted
    }

    function initTestCase() {
        Localization.load("en")
    }

    function pasteBack(): string {
        pasted.text = ""
        pasted.paste()
        return pasted.text
    }

    function test_copy_data() {
        return [
            { tag: "default toast", text: "NELMODEMO", toast: "", shown: "Copied to clipboard" },
            { tag: "own toast", text: "2024010112000002", toast: "Order number copied", shown: "Order number copied" }
        ]
    }
    function test_copy(data) {
        Clipboard.copy(data.text, data.toast)
        compare(pasteBack(), data.text)
        compare(AppToast.message, data.shown)
        AppToast.hide()
        AppToast.exitFinished()
    }

    function test_nothingToCopy() {
        Clipboard.copy("before")
        AppToast.hide()
        AppToast.exitFinished()
        Clipboard.copy("")
        compare(pasteBack(), "before")
        verify(!AppToast.present)
    }
}
