import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonFloatingActionButton"
    when: windowShown

    Component {
        id: button
        CommonFloatingActionButton {
            iconName: "add"
            label: "Add rule"
        }
    }

    function test_foldsToItsIcon() {
        const item = createTemporaryObject(button, testCase)
        compare(item.Accessible.name, "Add rule")
        const unfolded = item.implicitWidth
        verify(unfolded > 56 + 8)
        item.extended = false
        tryCompare(item, "implicitWidth", 56)
        item.extended = true
        tryCompare(item, "implicitWidth", unfolded)
    }
}
