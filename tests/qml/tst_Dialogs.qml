import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Item {
        id: page
        anchors.fill: parent
    }
    OverlayHost {
        id: host
        anchors.fill: parent
        backdrop: page
    }

    Component {
        id: loadingDialog
        LoadingDialog {
            width: implicitWidth
            height: implicitHeight
        }
    }
    Component {
        id: plainDialog
        CommonDialog {
            title: "Plain"
            Rectangle {
                objectName: "tallContent"
                width: 10
                height: 2000
            }
        }
    }
    Component {
        id: dialogWithActions
        CommonDialog {
            title: "With actions"
            actions: [
                Button {
                    text: "Fine"
                }
            ]
            Text {
                text: "Body"
            }
        }
    }
    Component {
        id: optionsDialog
        OptionsDialog {}
    }
    Component {
        id: inputDialog
        InputDialog {}
    }
    Component {
        id: addDialog
        AddDialog {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    SignalSpy {
        id: results
        signalName: "finished"
    }

    // Shows `component` through the host and gives its route, watched by `results`.
    function show(component, properties) {
        const route = host.showCommonDialog(component, properties, null)
        results.clear()
        results.target = route
        tryCompare(route, "opened", true)
        return route
    }
    function closedWith() {
        results.wait(2000)
        return results.signalArguments[0][0]
    }
    function findByText(item, text) {
        if (item.text === text && item.visible) {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = findByText(item.children[index], text)
            if (found) {
                return found
            }
        }
        return null
    }
    function findByTitle(item, title) {
        if (item.title === title && item.visible && item.checked !== undefined) {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = findByTitle(item.children[index], title)
            if (found) {
                return found
            }
        }
        return null
    }
    function textsOf(item) {
        let texts = []
        if (item.visible === false) {
            return texts
        }
        if (typeof item.text === "string" && item.text !== "") {
            texts.push(item.text)
        }
        for (let index = 0; index < item.children.length; ++index) {
            texts = texts.concat(textsOf(item.children[index]))
        }
        return texts
    }

    // The card is as wide as its text on one line, up to 220, where a longer text wraps.
    function test_loadingDialogFitsItsText_data() {
        return [
            { tag: "short", text: "Checking for updates", oneLine: true },
            { tag: "long", text: "Downloading the profile from the subscription address", oneLine: false }
        ]
    }
    function test_loadingDialogFitsItsText(data) {
        const dialog = createTemporaryObject(loadingDialog, testCase, { text: data.text })
        const label = findChild(dialog, "loadingText")
        verify(label)
        tryVerify(() => label.lineCount > 0)
        compare(label.lineCount === 1, data.oneLine)
        // Only a text that wraps takes the widest card.
        compare(dialog.implicitWidth === dialog.maxCardWidth, !data.oneLine)
    }

    function test_sizeRules_data() {
        return [
            { tag: "narrow view", viewWidth: 300, viewHeight: 800, width: 252, contentMax: 480 },
            { tag: "wide view", viewWidth: 1000, viewHeight: 800, width: 360, contentMax: 480 },
            { tag: "low view", viewWidth: 1000, viewHeight: 500, width: 360, contentMax: 360 }
        ]
    }
    function test_sizeRules(data) {
        const dialog = createTemporaryObject(plainDialog, testCase, {
            viewWidth: data.viewWidth,
            viewHeight: data.viewHeight
        })
        compare(dialog.width, data.width)
        compare(dialog.contentMaxHeight, data.contentMax)
        // 2000 of content is cut at the maximum, plus the header and the bottom inset.
        verify(dialog.height < data.contentMax + 120)
        verify(dialog.height > data.contentMax)
    }

    function test_actionsAndTheirDivider_data() {
        return [
            { tag: "with actions", component: dialogWithActions, shown: true },
            { tag: "without actions", component: plainDialog, shown: false }
        ]
    }
    function test_actionsAndTheirDivider(data) {
        const dialog = createTemporaryObject(data.component, testCase)
        compare(findChild(dialog, "actionDivider").visible, data.shown)
        compare(findChild(dialog, "actionArea").visible, data.shown)
        compare(findByText(dialog, "Fine") !== null, data.shown)
    }

    function test_tapOutsideDismisses() {
        const route = show(dialogWithActions, {})
        mouseClick(page, 5, 5)
        compare(closedWith(), undefined)
    }

    function test_optionsDialogCloses_data() {
        return [
            { tag: "choosing an option", choose: "Global", expected: "global" },
            { tag: "dismissed", choose: "", expected: undefined }
        ]
    }
    function test_optionsDialogCloses(data) {
        const route = show(optionsDialog, {
            title: "Mode",
            options: ["rule", "global", "direct"],
            value: "rule",
            textOf: option => option.charAt(0).toUpperCase() + option.slice(1)
        })
        if (data.choose !== "") {
            mouseClick(findByText(route.dialog, data.choose))
        } else {
            keyClick(Qt.Key_Escape)
        }
        compare(closedWith(), data.expected)
    }

    function test_optionsDialogMarksOnlyTheCurrentValue_data() {
        return [
            { tag: "a present value", value: "global", marked: 1 },
            { tag: "a value not among the options", value: "tun", marked: 0 }
        ]
    }
    function test_optionsDialogMarksOnlyTheCurrentValue(data) {
        const dialog = createTemporaryObject(optionsDialog, testCase, {
            title: "Mode",
            options: ["rule", "global", "direct"],
            value: data.value
        })
        let marked = 0
        for (const label of ["rule", "global", "direct"]) {
            const row = findByTitle(dialog, label)
            if (row.checked) {
                ++marked
            }
        }
        compare(marked, data.marked)
    }

    function test_inputDialogButtons_data() {
        return [
            { tag: "value equal to the reset value", value: "7890", resetValue: "7890", buttons: ["Submit"] },
            { tag: "value differing from it", value: "1234", resetValue: "7890", buttons: ["Reset", "Submit"] },
            { tag: "no reset value", value: "1234", resetValue: undefined, buttons: ["Submit"] }
        ]
    }
    function test_inputDialogButtons(data) {
        const dialog = createTemporaryObject(inputDialog, testCase, {
            title: "Port",
            value: data.value,
            resetValue: data.resetValue
        })
        const shown = data.buttons.filter(text => findByText(dialog, text) !== null)
        compare(shown, data.buttons)
        // Screen readers and the accessible actions find the buttons by the same words.
        compare(data.buttons.map(text => findByText(dialog, text).Accessible.name), data.buttons)
        compare(findByText(dialog, data.buttons.length === 1 ? "Reset" : "nothing"), null)
    }

    // A dialog's text buttons read in the primary colour at weight 600.
    function test_textButtonsInPrimaryAtWeight600() {
        const dialog = createTemporaryObject(inputDialog, testCase, {
            title: "Port",
            value: "1234",
            resetValue: "7890"
        })
        for (const text of ["Reset", "Submit"]) {
            const button = findByText(dialog, text)
            compare(button.font.weight, Font.DemiBold, text)
            compare(Qt.colorEqual(button.contentItem.color, Theme.scheme.primary), true, text)
        }
    }

    function test_inputDialogResults_data() {
        return [
            { tag: "submit", button: "Submit", typed: "abc", expected: "1234abc" },
            { tag: "enter", button: "", typed: "abc", expected: "1234abc" },
            { tag: "reset", button: "Reset", typed: "", expected: "7890" }
        ]
    }
    function test_inputDialogResults(data) {
        const route = show(inputDialog, { title: "Port", value: "1234", resetValue: "7890" })
        if (data.typed !== "") {
            keySequence("End")
            for (const character of data.typed) {
                keyClick(character)
            }
        }
        if (data.button === "") {
            keyClick(Qt.Key_Return)
        } else {
            mouseClick(findByText(route.dialog, data.button))
        }
        compare(closedWith(), data.expected)
    }

    function test_invalidInputKeepsTheDialogOpen() {
        const route = show(inputDialog, {
            title: "Port",
            value: "",
            validator: text => /^[0-9]+$/.test(text) ? "" : "Digits only"
        })
        keyClick("x")
        verify(textsOf(route.dialog).indexOf("Digits only") >= 0)
        keyClick(Qt.Key_Return)
        wait(100)
        compare(results.count, 0)
        verify(route.opened)
        keyClick(Qt.Key_Backspace)
        keyClick("8")
        keyClick(Qt.Key_Return)
        compare(closedWith(), "8")
    }

    function test_obscuredInputKeepsToOneLine() {
        const dialog = createTemporaryObject(inputDialog, testCase, { title: "Password", obscureText: true })
        let editors = 0
        let passwordEditors = 0
        const walk = item => {
            if (item.visible && item.echoMode !== undefined) {
                ++editors
                if (item.echoMode === TextInput.Password) {
                    ++passwordEditors
                }
            }
            if (item.visible && item.wrapMode !== undefined && item.textFormat !== undefined && item.readOnly === false) {
                ++editors
            }
            for (let index = 0; index < item.children.length; ++index) {
                walk(item.children[index])
            }
        }
        walk(dialog)
        compare(editors, 1)
        compare(passwordEditors, 1)
    }

    // The first field's risen label lies inside the dialog's content, which clips it.
    function test_firstFieldsRisenLabelIsWhole_data() {
        return [
            { tag: "input dialog", component: inputDialog, label: "Port",
              properties: { title: "Mixed port", labelText: "Port", value: "7890" } },
            { tag: "add dialog", component: addDialog, label: "Address",
              properties: { title: "Add", valueField: { label: "Address", value: "10.0.0.1" } } },
            { tag: "add dialog with a key", component: addDialog, label: "Host",
              properties: { title: "Add", keyField: { label: "Host", value: "example.com" },
                            valueField: { label: "Address", value: "10.0.0.1" } } }
        ]
    }
    function test_firstFieldsRisenLabelIsWhole(data) {
        const route = show(data.component, data.properties)
        const label = findByText(route.dialog, data.label)
        // Risen onto the outline.
        tryCompare(label.parent, "y", -label.parent.height / 2)
        let clipping = label.parent
        while (!clipping.clip) {
            clipping = clipping.parent
        }
        verify(label.parent.mapToItem(clipping, 0, 0).y >= 0)
        keyClick(Qt.Key_Escape)
        compare(closedWith(), undefined)
    }

    function test_addDialogChecks_data() {
        return [
            { tag: "empty value", key: null, value: "", validator: null, error: "Value cannot be empty" },
            { tag: "a validator speaks first", key: null, value: "", validator: text => "Not like that", error: "Not like that" },
            { tag: "empty key", key: "", value: "v", validator: null, error: "Key cannot be empty" }
        ]
    }
    function test_addDialogChecks(data) {
        const route = show(addDialog, {
            title: "Add",
            keyField: data.key === null ? null : { label: "Host", value: data.key },
            valueField: { label: "Address", value: data.value, validator: data.validator }
        })
        mouseClick(findByText(route.dialog, "Confirm"))
        wait(100)
        compare(results.count, 0)
        verify(textsOf(route.dialog).indexOf(data.error) >= 0, textsOf(route.dialog).join("|"))
        keyClick(Qt.Key_Escape)
        compare(closedWith(), undefined)
    }

    function test_addDialogResults_data() {
        return [
            { tag: "value alone", key: null, expected: "10.0.0.1" },
            { tag: "key and value", key: "example.com", expected: { key: "example.com", value: "10.0.0.1" } }
        ]
    }
    function test_addDialogResults(data) {
        const route = show(addDialog, {
            title: "Add",
            keyField: data.key === null ? null : { label: "Host", value: data.key },
            valueField: { label: "Address", value: "10.0.0.1" }
        })
        mouseClick(findByText(route.dialog, "Confirm"))
        compare(closedWith(), data.expected)
    }
}
