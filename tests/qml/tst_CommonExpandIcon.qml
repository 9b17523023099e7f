import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonExpandIcon"
    when: windowShown

    Component {
        id: icon
        CommonExpandIcon {}
    }

    function test_madeExpandedPointsUpAtOnce() {
        const item = createTemporaryObject(icon, testCase, { expanded: true })
        compare(item.rotation, 180)
    }

    function test_turnsWithTheFlagFromWhereItIs() {
        const item = createTemporaryObject(icon, testCase)
        compare(item.rotation, 0)
        item.expanded = true
        tryVerify(() => item.progress > 0.3)
        item.expanded = false
        verify(item.progress > 0.3)
        tryCompare(item, "rotation", 0)
    }
}
