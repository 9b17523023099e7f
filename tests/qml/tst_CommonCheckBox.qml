import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonCheckBox"
    when: windowShown
    visible: true
    width: 100
    height: 100

    Component {
        id: box
        CommonCheckBox {
            text: "Select"
        }
    }
    SignalSpy {
        id: toggles
        signalName: "toggled"
    }

    function test_aClickSetsItAndFillsTheCircle() {
        const item = createTemporaryObject(box, testCase)
        toggles.target = item
        compare(grabImage(item).pixel(20, 20), Qt.color("white"))
        mouseClick(item)
        compare(toggles.count, 1)
        verify(item.checked)
        compare(grabImage(item).pixel(20, 11), Theme.scheme.primary)
        compare(item.Accessible.role, Accessible.CheckBox)
        compare(item.Accessible.name, "Select")
    }
}
