import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "FadeThroughBox"
    when: windowShown

    Component {
        id: box
        FadeThroughBox {
            width: 100
            height: 20
            value: "12 ms"
            delegate: Text {
                required property var value
                text: value
            }
        }
    }

    function test_anUnchangedValueKeepsTheChild() {
        const item = createTemporaryObject(box, testCase)
        const child = item.current
        item.value = "12 ms"
        verify(!item.switching)
        compare(item.current, child)
    }

    function test_aNewValueFadesThrough() {
        const item = createTemporaryObject(box, testCase)
        const old = item.current
        item.value = "48 ms"
        verify(item.switching)
        compare(item.leaving, old)
        compare(item.current.text, "48 ms")
        compare(old.text, "12 ms")
        item.progress = 0.35
        compare(old.opacity, 0)
        compare(item.current.opacity, 0)
        item.progress = 0.675
        compare(item.current.opacity, 0.5)
        compare(item.current.scale, 0.96)
        tryCompare(item, "switching", false)
        compare(item.leaving, null)
        compare(item.current.opacity, 1)
        compare(item.current.x, 0)
    }
}
