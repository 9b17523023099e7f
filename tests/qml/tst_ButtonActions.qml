import QtQuick
import QtTest
import Nelmo
import NelmoTest

// A screen reader's Press on any of the kit's buttons clicks it once, as Space does, and a disabled one
// not at all; its Toggle on a checkable one toggles it once.
TestCase {
    id: testCase
    name: "ButtonActions"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: kitButton
        KitButton {
            id: base
            text: "Base"
            contentItem: Text {
                text: base.text
            }
        }
    }
    Component {
        id: iconButton
        IconButton {
            iconName: "close"
            text: "Close"
        }
    }
    Component {
        id: filledButton
        FilledButton {
            text: "Save"
        }
    }
    Component {
        id: dialogButton
        DialogButton {
            text: "Cancel"
        }
    }
    Component {
        id: card
        CommonCard {
            width: 120
            height: 60
            Accessible.name: "Card"
        }
    }
    Component {
        id: chip
        CommonChip {
            label: "Rule"
        }
    }
    Component {
        id: listItem
        ListItem {
            title: "Row"
        }
    }
    Component {
        id: floatingButton
        CommonFloatingActionButton {
            iconName: "add"
            label: "Add"
        }
    }
    Component {
        id: delayLabel
        DelayRetestLabel {
            text: "120 ms"
        }
    }
    Component {
        id: kitSwitch
        KitSwitch {
            Accessible.name: "Allow LAN"
        }
    }
    Component {
        id: checkBox
        CommonCheckBox {
            text: "Chosen"
        }
    }
    Component {
        id: filterChip
        RulesFilterChip {
            label: "DOMAIN"
        }
    }
    SignalSpy {
        id: clicks
        signalName: "clicked"
    }
    SignalSpy {
        id: toggles
        signalName: "toggled"
    }

    function pressed(component, enabled) {
        const button = createTemporaryObject(component, testCase, {enabled: enabled})
        verify(button)
        tryVerify(() => button.width > 0 && button.height > 0)
        clicks.clear()
        clicks.target = button
        verify(AccessibleProbe.read(button).actions.includes("Press"))
        verify(AccessibleProbe.act(button, "Press"))
        return clicks.count
    }

    function test_pressClicksOnce_data() {
        return [{tag: "KitButton", component: kitButton}, {tag: "IconButton", component: iconButton}, {tag: "FilledButton", component: filledButton},
                {tag: "DialogButton", component: dialogButton}, {tag: "CommonCard", component: card},
                {tag: "CommonChip", component: chip}, {tag: "ListItem", component: listItem},
                {tag: "CommonFloatingActionButton", component: floatingButton},
                {tag: "DelayRetestLabel", component: delayLabel}]
    }

    function test_pressClicksOnce(data) {
        compare(pressed(data.component, true), 1)
    }

    function test_pressOnADisabledButtonDoesNothing_data() {
        return test_pressClicksOnce_data()
    }

    function test_pressOnADisabledButtonDoesNothing(data) {
        compare(pressed(data.component, false), 0)
    }

    function test_toggleTogglesOnce_data() {
        return [{tag: "KitSwitch", component: kitSwitch}, {tag: "CommonCheckBox", component: checkBox}]
    }

    function test_toggleTogglesOnce(data) {
        const toggle = createTemporaryObject(data.component, testCase)
        tryVerify(() => toggle.width > 0 && toggle.height > 0)
        toggles.clear()
        toggles.target = toggle
        clicks.clear()
        clicks.target = toggle
        verify(AccessibleProbe.act(toggle, "Toggle"))
        verify(toggle.checked)
        compare(toggles.count, 1)
        compare(clicks.count, 1)
        verify(AccessibleProbe.act(toggle, "Toggle"))
        verify(!toggle.checked)
        compare(toggles.count, 2)
    }

    // A button that draws its own checked state is toggled by its owner, on its click.
    function test_toggleOnAButtonThatSaysItIsCheckableClicksIt() {
        const chosen = createTemporaryObject(filterChip, testCase)
        tryVerify(() => chosen.width > 0 && chosen.height > 0)
        clicks.clear()
        clicks.target = chosen
        verify(AccessibleProbe.act(chosen, "Toggle"))
        compare(clicks.count, 1)
        verify(!chosen.checked)
    }
}
