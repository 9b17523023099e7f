import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "InfoHeader"
    when: windowShown

    Component {
        id: header
        InfoHeader {
            width: 300
            label: "Network speed"
        }
    }
    Component {
        id: action
        MinIconButton {
            iconName: "refresh"
            text: "Refresh"
        }
    }

    function init() {
        Theme.textScale = 1
    }

    function test_actionsTakeEightFromTheInsetsAboveAndBelow() {
        const bare = createTemporaryObject(header, testCase)
        const label = findChild(bare, "label")
        compare(bare.implicitHeight, label.implicitHeight + 32)
        const withActions = createTemporaryObject(header, testCase, { actions: [action.createObject(null)] })
        // The actions' box: one small-title line (20) and 16.
        compare(withActions.implicitHeight, 36 + 16)
    }
}
