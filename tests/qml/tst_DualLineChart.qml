import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "DualLineChart"
    when: windowShown
    visible: true
    width: 120
    height: 120

    // What the window shows where nothing is drawn.
    readonly property color background: "white"

    Component {
        id: chart
        DualLineChart {
            width: 100
            height: 100
            // Upload on the middle line, download on the top edge.
            first: [Qt.point(0, 0.5), Qt.point(1, 0.5)]
            second: [Qt.point(0, 1), Qt.point(1, 1)]
        }
    }

    // Grabbing draws the window's current state.
    function frameOf(item) {
        return grabImage(item)
    }

    function test_linesLieOnTheNormalisedFrame() {
        const image = frameOf(createTemporaryObject(chart, testCase))
        compare(image.pixel(50, 50), Qt.color("#3b82f6"))
        compare(image.pixel(50, 0), Qt.color("#10b981"))
        compare(image.pixel(50, 75), testCase.background)
    }

    function test_dashedFirstLineHasGaps() {
        const image = frameOf(createTemporaryObject(chart, testCase, { dashed: true }))
        compare(image.pixel(3, 50), Qt.color("#3b82f6"))
        compare(image.pixel(7, 50), testCase.background)
    }

    function test_heightFactorKeepsTheChartInTheTopPart() {
        const image = frameOf(createTemporaryObject(chart, testCase, { heightFactor: 0.1 }))
        // Held at 0.2: the middle line is drawn 10 from the top.
        compare(image.pixel(50, 10), Qt.color("#3b82f6"))
        compare(image.pixel(50, 50), testCase.background)
    }

    function test_newSeriesMoveOverTheDuration_data() {
        return [
            { tag: "at once without a duration", duration: 0 },
            { tag: "over the duration", duration: 200 }
        ]
    }
    function test_newSeriesMoveOverTheDuration(data) {
        const item = createTemporaryObject(chart, testCase, { duration: data.duration })
        tryCompare(item, "progress", 1)
        item.first = [Qt.point(0, 0.2), Qt.point(1, 0.9)]
        item.second = [Qt.point(0, 1), Qt.point(1, 1)]
        grabImage(item)
        if (data.duration > 0)
            verify(item.progress < 1)
        tryCompare(item, "progress", 1)
    }
}
