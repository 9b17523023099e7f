import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "FadeRouteStack"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: stackComponent
        FadeRouteStack {
            anchors.fill: parent
        }
    }
    Component {
        id: pageComponent
        Rectangle {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    // A pushed page fades in where it stands over the page it covers; a popped one fades out over the
    // page below, which shows at once. Nothing slides.
    function test_pagesFadeInAndOutInPlace() {
        const stack = createTemporaryObject(stackComponent, testCase)
        const first = stack.push(pageComponent, {}, StackView.Immediate)
        const second = stack.push(pageComponent)
        tryVerify(() => second.opacity > 0 && second.opacity < 1)
        compare(second.x, 0)
        verify(first.visible)
        tryCompare(stack, "busy", false)
        compare(second.opacity, 1)
        verify(!first.visible)

        stack.pop()
        verify(first.visible)
        compare(first.opacity, 1)
        tryVerify(() => second.opacity > 0 && second.opacity < 1)
        compare(second.x, 0)
        tryCompare(stack, "busy", false)
        compare(stack.currentItem, first)
    }
}
