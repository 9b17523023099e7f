import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonTabBar"
    when: windowShown
    visible: true
    width: 600
    height: 200

    Component {
        id: barComponent
        CommonTabBar {
            keys: ["rule", "global", "direct"]
            labelOf: key => key.charAt(0).toUpperCase() + key.slice(1)
            value: "rule"
        }
    }
    SignalSpy {
        id: chosen
        signalName: "chosen"
    }

    function init() {
        failOnWarning(/.?/)
    }
    function makeBar(properties) {
        const bar = createTemporaryObject(barComponent, testCase, properties || {})
        chosen.clear()
        chosen.target = bar
        tryVerify(() => bar.width > 0 && bar.height > 0)
        return bar
    }
    // The centre of segment `index`.
    function segmentX(bar, index) {
        return index * (bar.row.width + 1) + bar.row.width / 2
    }
    function labelOf(bar, text) {
        const find = item => {
            if (item.text === text && item.visible) {
                return item
            }
            for (let index = 0; index < item.children.length; ++index) {
                const found = find(item.children[index])
                if (found) {
                    return found
                }
            }
            return null
        }
        return find(bar)
    }
    function chosenKeys() {
        return chosen.signalArguments.map(arguments_ => arguments_[0])
    }

    function test_segmentsShareTheWidth() {
        const natural = makeBar()
        compare(natural.width, 3 * natural.row.width + 2)
        compare(natural.height, Math.max(28, natural.row.height))
        const wide = makeBar({ width: 302 })
        compare(wide.row.width, 100)
    }

    function test_taps_data() {
        return [
            { tag: "another segment", index: 2, chosen: ["direct"] },
            { tag: "the selected segment", index: 0, chosen: [] }
        ]
    }
    function test_taps(data) {
        const bar = makeBar()
        mouseClick(bar, segmentX(bar, data.index), bar.height / 2)
        compare(chosenKeys(), data.chosen)
        // The thumb waits for the owner's value.
        compare(bar.slideIndex, 0)
        bar.value = "direct"
        compare(bar.slideIndex, 2)
    }

    function test_draggingTheThumb() {
        const bar = makeBar()
        const y = bar.height / 2
        mousePress(bar, segmentX(bar, 0), y)
        tryCompare(bar, "thumbScale", 0.95)
        mouseMove(bar, segmentX(bar, 1), y, -1, Qt.LeftButton)
        compare(bar.slideIndex, 1)
        mouseMove(bar, segmentX(bar, 2), y, -1, Qt.LeftButton)
        compare(bar.slideIndex, 2)
        compare(chosenKeys(), [])
        mouseRelease(bar, segmentX(bar, 2), y)
        compare(chosenKeys(), ["direct"])
        tryCompare(bar, "thumbScale", 1)
    }

    function test_draggingFromAnotherSegment_data() {
        return [
            { tag: "released over a segment", releaseY: 14, chosen: ["direct"], thumb: 2 },
            { tag: "released more than 50 away", releaseY: 120, chosen: [], thumb: 0 }
        ]
    }
    function test_draggingFromAnotherSegment(data) {
        const bar = makeBar()
        mousePress(bar, segmentX(bar, 1), 14)
        mouseMove(bar, segmentX(bar, 2), 14, -1, Qt.LeftButton)
        // The pressed segment's label fades; the thumb does not move.
        tryCompare(labelOf(bar, "Direct"), "opacity", 0.2)
        compare(labelOf(bar, "Rule").opacity, 1)
        compare(bar.slideIndex, 0)
        mouseMove(bar, segmentX(bar, 2), data.releaseY, -1, Qt.LeftButton)
        mouseRelease(bar, segmentX(bar, 2), data.releaseY)
        compare(chosenKeys(), data.chosen)
        compare(bar.slideIndex, data.thumb)
    }

    function test_aHeldPressIsADrag() {
        const bar = makeBar()
        mousePress(bar, segmentX(bar, 1), 14)
        wait(700)
        mouseRelease(bar, segmentX(bar, 1), 14)
        compare(chosenKeys(), ["global"])
        // Unlike a tap, the released drag moves the thumb before the owner answers.
        compare(bar.slideIndex, 1)
    }

    function test_aValueOutsideTheKeysShowsNoThumb() {
        const bar = makeBar({ value: "tun" })
        verify(!bar.hasThumb)
        bar.value = "direct"
        verify(bar.hasThumb)
        // Drawn at once at its segment, without sliding there.
        compare(bar.thumbRect.x, KitGeometry.thumbTarget(2, bar.row.width, bar.row.height).x)
    }
}
