import QtQuick
import QtTest
import Nelmo
import NelmoTest

// Controls as a screen reader meets them once it runs: a segment is a radio button that says which one
// is chosen and chooses by its action; a delay is read as its value and tests again when pressed.
TestCase {
    id: testCase
    name: "ScreenReaderControls"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component {
        id: segmentedComponent
        CompactSegmented {
            labels: ["Rule", "Global"]
            trackWidth: 200
            selectedIndex: 0
            accent: Theme.scheme.primary
        }
    }
    Component {
        id: delayComponent
        DelayRetestLabel {
            text: "120 ms"
        }
    }
    SignalSpy {
        id: spy
    }

    function segments(control) {
        const found = []
        const walk = item => {
            if (item.modelData !== undefined && item.checkable !== undefined)
                found.push(item)
            for (let index = 0; index < item.children.length; ++index)
                walk(item.children[index])
        }
        walk(control)
        return found
    }

    function test_segmentsAreRadioButtonsThatSayWhichIsChosen() {
        const control = createTemporaryObject(segmentedComponent, testCase)
        tryVerify(() => segments(control).length === 2)
        const [rule, global] = segments(control).map(segment => AccessibleProbe.read(segment))
        compare(rule.role, "RadioButton")
        compare(global.role, "RadioButton")
        compare(rule.name, "Rule")
        verify(rule.checked)
        verify(!global.checked)
    }

    function test_aSegmentsActionChoosesIt() {
        const control = createTemporaryObject(segmentedComponent, testCase)
        spy.clear()
        spy.target = control
        spy.signalName = "chosen"
        const global = segments(control)[1]
        const action = AccessibleProbe.read(global).actions.find(name => name === "Press" || name === "Toggle")
        verify(action !== undefined)
        verify(AccessibleProbe.act(global, action))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 1)
        control.selectedIndex = 1
        tryVerify(() => AccessibleProbe.read(global).checked)
        verify(!AccessibleProbe.read(segments(control)[0]).checked)
    }

    function test_aDelayIsReadAsItsValueAndTestsAgainWhenPressed() {
        const label = createTemporaryObject(delayComponent, testCase)
        spy.clear()
        spy.target = label
        spy.signalName = "clicked"
        const read = AccessibleProbe.read(label)
        compare(read.role, "Button")
        compare(read.name, "120 ms")
        compare(read.description, qsTrId("delayTest"))
        verify(AccessibleProbe.act(label, "Press"))
        compare(spy.count, 1)
    }
}
