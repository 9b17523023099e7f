import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "FadeScaleEnterBox"
    when: windowShown

    Component {
        id: box
        FadeScaleEnterBox {
            Rectangle {
                width: 30
                height: 20
            }
        }
    }

    function test_entersOnceFromSmallAndTransparent() {
        const item = createTemporaryObject(box, testCase)
        compare(item.opacity, 0)
        compare(item.scale, 0.7)
        compare(item.implicitWidth, 30)
        tryCompare(item, "scale", 1)
        compare(item.opacity, 1)
    }
}
