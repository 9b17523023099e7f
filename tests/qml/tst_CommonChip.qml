import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonChip"
    when: windowShown
    visible: true
    width: 300
    height: 100

    Component {
        id: chip
        CommonChip {
            label: "example.com"
        }
    }
    SignalSpy {
        id: clicks
        signalName: "clicked"
    }
    SignalSpy {
        id: deletes
        signalName: "deleteClicked"
    }

    function init() {
        Localization.load("en")
        clicks.clear()
        deletes.clear()
    }

    function test_anActionChipReactsAsAWhole() {
        const item = createTemporaryObject(chip, testCase)
        clicks.target = item
        mouseClick(item, 10, item.height / 2)
        compare(clicks.count, 1)
        compare(item.Accessible.role, Accessible.Button)
        compare(item.Accessible.name, "example.com")
    }

    function test_aDeleteChipReactsOnlyToItsDeleteButton() {
        const item = createTemporaryObject(chip, testCase, { type: CommonChip.Delete })
        deletes.target = item
        mouseClick(item, 10, item.height / 2)
        compare(deletes.count, 0)
        const button = findChild(item, "deleteButton")
        compare(button.Accessible.name, "Delete")
        mouseClick(button)
        compare(deletes.count, 1)
    }
}
