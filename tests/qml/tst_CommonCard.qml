import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonCard"
    when: windowShown
    visible: true
    width: 200
    height: 120

    readonly property color background: "white"

    Component {
        id: card
        CommonCard {
            width: 160
            height: 80
        }
    }

    function init() {
        Theme.seedColor = "#ffff7e5f"
    }

    // A translucent colour as drawn over the window, in 8-bit channels.
    function over(color) {
        return Qt.color(Qt.tint(testCase.background, color).toString())
    }

    // The card's fill in its middle and its outline in the middle of its top edge, as drawn over the
    // window.
    function look(item) {
        const image = grabImage(item)
        return { fill: image.pixel(80, 40), outline: image.pixel(80, 0) }
    }

    function test_coloursByTypeAndSelection_data() {
        const scheme = Theme.scheme
        return [
            { tag: "plain", type: CommonCard.Plain, selected: false,
              fill: scheme.surfaceContainerLow, outline: scheme.surfaceContainerHighest },
            { tag: "plain selected", type: CommonCard.Plain, selected: true,
              fill: scheme.secondaryContainer, outline: scheme.primary },
            { tag: "filled", type: CommonCard.Filled, selected: false,
              fill: scheme.surfaceContainerHigh, outline: scheme.surfaceContainerHigh },
            { tag: "filled selected", type: CommonCard.Filled, selected: true,
              fill: over(Theme.opacity80(scheme.secondaryContainer)),
              outline: over(Theme.opacity80(scheme.secondaryContainer)) }
        ]
    }
    function test_coloursByTypeAndSelection(data) {
        const item = createTemporaryObject(card, testCase, { type: data.type, selected: data.selected })
        const seen = look(item)
        compare(seen.fill, data.fill)
        compare(seen.outline, data.outline)
        compare(item.contentColor, data.selected ? Theme.scheme.onSecondaryContainer : Theme.scheme.onSurfaceVariant)
    }

    function test_hoverChangesOnlyThePlainOutline_data() {
        return [
            { tag: "plain", selected: false, pressable: true,
              outline: over(Theme.opacity60(Theme.scheme.primary)) },
            { tag: "plain selected", selected: true, pressable: true,
              outline: over(Theme.opacity80(Theme.scheme.primary)) },
            { tag: "without an action", selected: false, pressable: false,
              outline: Theme.scheme.surfaceContainerHighest }
        ]
    }
    function test_hoverChangesOnlyThePlainOutline(data) {
        const item = createTemporaryObject(card, testCase, { selected: data.selected, pressable: data.pressable })
        const before = look(item)
        mouseMove(item, 80, 40)
        const seen = look(item)
        compare(seen.outline, data.outline)
        compare(seen.fill, before.fill)
        mouseMove(testCase, 190, 110)
    }

    function test_aHeaderNamesTheCard() {
        const item = createTemporaryObject(card, testCase, { label: "Traffic", iconName: "bar_chart" })
        compare(item.Accessible.name, "Traffic")
        compare(item.Accessible.role, Accessible.Button)
        verify(findChild(item, "label").visible)
    }
}
