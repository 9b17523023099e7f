import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "FadeRotationScaleBox"
    when: windowShown

    Component {
        id: box
        FadeRotationScaleBox {
            width: 56
            height: 56
            value: "add"
            delegate: Rectangle {
                required property var value
                width: 56
                height: 56
            }
        }
    }
    Item {
        id: probe
    }

    function test_entryOvershootsAndExitWindsUp() {
        const item = createTemporaryObject(box, testCase)
        item.enteringLook(probe, 0.6)
        verify(probe.scale > 1)
        verify(probe.rotation > -1)
        item.enteringLook(probe, 0)
        compare(probe.scale, 0)
        compare(probe.rotation, -72)
        compare(probe.opacity, 0.6)
        item.leavingLook(probe, 0.9)
        verify(probe.scale < 0)
    }

    function test_aNewButtonSpinsIn() {
        const item = createTemporaryObject(box, testCase)
        item.value = "done"
        verify(item.switching)
        tryCompare(item, "switching", false)
        compare(item.current.value, "done")
        compare(item.current.scale, 1)
        compare(item.current.rotation, 0)
    }
}
