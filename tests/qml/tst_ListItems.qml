import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "ListItems"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Item {
        id: page
        anchors.fill: parent
    }
    StackView {
        id: navigator
        anchors.fill: parent
    }
    OverlayHost {
        id: host
        anchors.fill: parent
        backdrop: page
        navigator: navigator
    }

    Component {
        id: switchRow
        SwitchListItem {
            title: "Auto launch"
            width: 400
        }
    }
    Component {
        id: optionsRow
        OptionsListItem {
            title: "Mode"
            width: 400
            options: ["rule", "global", "direct"]
            value: "rule"
        }
    }
    Component {
        id: openRow
        OpenListItem {
            title: "Bypass"
            width: 400
            page: Component {
                AdaptiveSheetScaffold {
                    id: sheet
                    title: "Bypass domains"
                    actions: [
                        Button {
                            text: "Keep"
                            onClicked: sheet.done("kept")
                        }
                    ]
                }
            }
        }
    }
    Component {
        id: emptySections
        Column {
            width: 400
            ListSection {
                objectName: "section"
                title: "General"
            }
        }
    }
    Component {
        id: groupedRows
        // On a dark ground, where a rounded corner shows.
        Rectangle {
            width: 400
            height: column.height
            color: "black"

            Column {
                id: column

                width: parent.width

                CommonInputListItem {
                    objectName: "single"
                    title: "Only"
                    isFirst: true
                    isLast: true
                }
                CommonInputListItem {
                    objectName: "first"
                    title: "First"
                    isFirst: true
                }
                CommonSelectedInputListItem {
                    objectName: "decorator"
                    title: "Lifted"
                    isDecorator: true
                }
            }
        }
    }

    Component {
        id: selectableRow
        CommonSelectedListItem {
            title: "rule.js"
            width: 400
        }
    }
    SignalSpy {
        id: changes
    }

    function init() {
        failOnWarning(/.?/)
    }
    function cleanup() {
        while (host.topRoute) {
            const route = host.topRoute
            if (route.closeWith) {
                route.closeWith(undefined)
            } else {
                route.done(undefined)
            }
            tryVerify(() => host.topRoute !== route)
        }
    }
    function watch(item, signalName) {
        changes.signalName = ""
        changes.target = item
        changes.signalName = signalName
        changes.clear()
    }
    function topRoute() {
        return host.topRoute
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

    function test_switchRowAsksForTheOtherValue_data() {
        return [
            { tag: "row tapped while off", checked: false, onSwitch: false, expected: true },
            { tag: "row tapped while on", checked: true, onSwitch: false, expected: false },
            { tag: "switch tapped while off", checked: false, onSwitch: true, expected: true }
        ]
    }
    function test_switchRowAsksForTheOtherValue(data) {
        const row = createTemporaryObject(switchRow, testCase, { checked: data.checked })
        watch(row, "toggled")
        mouseClick(row, data.onSwitch ? row.width - 30 : 40, row.height / 2)
        compare(changes.count, 1)
        compare(changes.signalArguments[0][0], data.expected)
        // The row shows the owner's value until the owner changes it.
        compare(row.checked, data.checked)
    }

    // The switch's track is the full primary colour while on, the light track while off.
    function test_switchTrackIsFullPrimaryWhileOn_data() {
        return [
            { tag: "on", checked: true, track: Theme.scheme.primary },
            { tag: "off", checked: false, track: Theme.palette.switchTrack }
        ]
    }
    function test_switchTrackIsFullPrimaryWhileOn(data) {
        const row = createTemporaryObject(switchRow, testCase, { checked: data.checked })
        const track = findChild(row, "switchTrack")
        verify(track)
        verify(Qt.colorEqual(track.color, data.track), String(track.color))
    }

    function test_optionsRowHandsOverTheDialogsResult_data() {
        return [
            { tag: "chosen", choose: "global", expected: "global" },
            { tag: "dismissed", choose: "", expected: undefined }
        ]
    }
    function test_optionsRowHandsOverTheDialogsResult(data) {
        const row = createTemporaryObject(optionsRow, testCase)
        watch(row, "changed")
        mouseClick(row)
        tryVerify(() => topRoute() !== null && topRoute().opened === true)
        if (data.choose !== "") {
            mouseClick(findByText(topRoute().contentItem, data.choose))
        } else {
            keyClick(Qt.Key_Escape)
        }
        changes.wait(2000)
        compare(changes.signalArguments[0][0], data.expected)
    }

    function test_openRowOnTheDesktop_data() {
        return [
            { tag: "side sheet of the default width", options: {}, sheetWidth: 360 },
            { tag: "side sheet of a given width", options: { maxWidth: 500 }, sheetWidth: 500 },
            { tag: "page when forced", options: { forcePage: true }, sheetWidth: 0 }
        ]
    }
    function test_openRowOnTheDesktop(data) {
        const row = createTemporaryObject(openRow, testCase, data.options)
        watch(row, "changed")
        mouseClick(row)
        let content = null
        if (data.sheetWidth > 0) {
            tryVerify(() => topRoute() !== null && topRoute().opened === true)
            compare(topRoute().width, data.sheetWidth)
            content = topRoute().contentItem
        } else {
            tryCompare(navigator, "depth", 1)
            content = navigator.currentItem
        }
        tryVerify(() => findByText(content, "Keep") !== null)
        mouseClick(findByText(content, "Keep"))
        changes.wait(2000)
        compare(changes.signalArguments[0][0], "kept")
        tryCompare(navigator, "depth", 0)
    }

    function test_sectionsWithoutRows() {
        const sections = createTemporaryObject(emptySections, testCase)
        const section = findChild(sections, "section")
        compare(section.height, 0)
    }

    function test_selectableRow_data() {
        return [
            { tag: "a press on the row", onCheckBox: false, signalName: "pressed" },
            { tag: "the check box", onCheckBox: true, signalName: "selected" }
        ]
    }
    function test_selectableRow(data) {
        const row = createTemporaryObject(selectableRow, testCase)
        watch(row, data.signalName)
        mouseClick(row, data.onCheckBox ? row.width - 16 - 16 - 12 : 60, row.height / 2)
        compare(changes.count, 1)
    }

    function test_groupedRowsShapes() {
        const rows = createTemporaryObject(groupedRows, testCase)
        const single = findChild(rows, "single")
        const first = findChild(rows, "first")
        const decorator = findChild(rows, "decorator")
        // A single row is first and last: rounded at both ends and without a divider.
        compare(single.height, single.implicitHeight)
        // The grab draws the scene as it stands.
        const drawn = grabImage(rows)
        const fill = Theme.scheme.surfaceContainerHigh
        verify(Qt.colorEqual(drawn.pixel(200, single.height / 2), fill))
        verify(!Qt.colorEqual(drawn.pixel(1, 1), fill))
        verify(!Qt.colorEqual(drawn.pixel(1, single.height - 1), fill))
        verify(first.height > single.height)
        // The first row rounds its top corners only.
        verify(Qt.colorEqual(drawn.pixel(1, first.y + first.height - 1), fill))
        // The lifted copy ignores presses and has neither rounding nor divider.
        verify(Qt.colorEqual(drawn.pixel(1, decorator.y + 1), fill))
        compare(decorator.height, single.height)
        watch(decorator, "edited")
        mouseClick(decorator, 40, decorator.height / 2)
        compare(changes.count, 0)
    }
}
