import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "DonutChart"
    when: windowShown
    visible: true
    width: 120
    height: 120

    // What the window shows where nothing is drawn.
    readonly property color background: "white"

    Component {
        id: donut
        DonutChart {
            width: 100
            height: 100
            strokeWidth: 10
            colors: ["#3b82f6", "#10b981"]
        }
    }

    // Grabbing draws the window's current state.
    function pixelAt(item, x, y) {
        return grabImage(item).pixel(x, y)
    }

    function test_newValuesBlendFromThePreviousOnes() {
        const chart = createTemporaryObject(donut, testCase, { values: [1, 1] })
        tryCompare(chart, "progress", 1)
        chart.values = [100, 1]
        verify(chart.progress < 1)
        tryCompare(chart, "progress", 1)
    }

    function test_arcsFollowTheRing() {
        // One value: a single arc all round, but for the gap at twelve o'clock.
        const chart = createTemporaryObject(donut, testCase, { values: [0] })
        tryCompare(chart, "progress", 1)
        compare(pixelAt(chart, 97, 50), Qt.color("#3b82f6"))
        compare(pixelAt(chart, 50, 97), Qt.color("#3b82f6"))
        compare(pixelAt(chart, 50, 50), testCase.background)
        compare(pixelAt(chart, 50, 2), testCase.background)
    }
}
