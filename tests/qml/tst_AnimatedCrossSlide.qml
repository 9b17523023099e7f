import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "AnimatedCrossSlide"
    when: windowShown

    Component {
        id: slide
        AnimatedCrossSlide {
            width: 200
            duration: 400
            first: Rectangle {
                objectName: "first"
                implicitHeight: 100
            }
            second: Rectangle {
                objectName: "second"
                implicitHeight: 40
            }
        }
    }

    function test_createdOnTheSecondShowsItAtOnce() {
        const item = createTemporaryObject(slide, testCase, { shown: AnimatedCrossSlide.ShowSecond })
        compare(item.value, 1)
        compare(item.currentItem.objectName, "second")
        compare(item.implicitHeight, 40)
        compare(findChild(item, "second").parent.x, 0)
        compare(findChild(item, "first").parent.visible, false)
    }

    function test_switchingBackRunsFromWhereItIs() {
        const item = createTemporaryObject(slide, testCase)
        item.shown = AnimatedCrossSlide.ShowSecond
        compare(item.currentItem.objectName, "second")
        verify(!findChild(item, "first").parent.enabled)
        tryVerify(() => item.value > 0.4)
        item.shown = AnimatedCrossSlide.ShowFirst
        const from = item.value
        verify(from > 0.4)
        compare(item.currentItem.objectName, "first")
        verify(!findChild(item, "second").parent.enabled)
        tryCompare(item, "value", 0)
        compare(findChild(item, "first").parent.x, 0)
        tryCompare(item, "implicitHeight", 100)
    }
}
