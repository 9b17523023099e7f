import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "RouteStack"
    when: windowShown
    width: 300
    height: 200

    Component {
        id: stack
        RouteStack {
            width: 300
            height: 200
            initialItem: Item {}
        }
    }
    Component {
        id: page
        Rectangle {}
    }

    function test_aPushedPageEnters_data() {
        return [
            { tag: "desktop: fades in", sharedAxis: false, startX: 0 },
            { tag: "narrow: along the shared axis", sharedAxis: true, startX: 30 }
        ]
    }
    function test_aPushedPageEnters(data) {
        const item = createTemporaryObject(stack, testCase, { sharedAxis: data.sharedAxis })
        const pushed = item.push(page)
        compare(pushed.opacity, 0)
        compare(pushed.x, data.startX)
        tryCompare(item, "busy", false)
        compare(pushed.opacity, 1)
        compare(pushed.x, 0)
    }
}
