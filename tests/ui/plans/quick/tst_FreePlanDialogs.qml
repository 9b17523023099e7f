import QtQuick
import QtTest
import Nelmo
import NelmoTest

// The free-plan dialogs' answers, their buttons pressed from the keyboard: the hint dialog answers
// "goFree" or "continuePay"; the sponsor dialog closes without an answer, and its main button closes it
// before the sponsor's page is handed to the browser.
TestCase {
    id: testCase

    name: "FreePlanDialogs"
    when: windowShown
    width: 1000
    height: 800

    Component {
        id: hintComponent

        PaidPlanFreeHintDialog {}
    }
    Component {
        id: sponsorComponent

        FreePlanSponsorDialog {}
    }
    SignalSpy {
        id: doneSpy

        signalName: "done"
    }

    // The button labelled `label` inside `item`.
    function button(item, label) {
        if (item.text === label && item.clicked !== undefined) {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = button(item.children[index], label)
            if (found) {
                return found
            }
        }
        return null
    }
    function press(dialog, label) {
        const target = button(dialog, label)
        verify(target, label)
        verify(target.enabled, label)
        target.forceActiveFocus()
        keyClick(Qt.Key_Space)
    }
    function opened(component) {
        const dialog = createTemporaryObject(component, testCase)
        verify(dialog)
        doneSpy.clear()
        doneSpy.target = dialog
        return dialog
    }

    function test_hintAnswers_data() {
        return [{
                    tag: "get the free plan",
                    label: qsTrId("paidPlanFreeHintGoFree"),
                    answer: "goFree"
                }, {
                    tag: "continue with balance",
                    label: qsTrId("paidPlanFreeHintContinue"),
                    answer: "continuePay"
                }]
    }
    function test_hintAnswers(data) {
        const dialog = opened(hintComponent)
        press(dialog, data.label)
        compare(doneSpy.count, 1)
        compare(doneSpy.signalArguments[0][0], data.answer)
    }

    function test_sponsorCloseOpensNothing() {
        const dialog = opened(sponsorComponent)
        const links = PlansWorld.openedLinks.length
        press(dialog, ToolkitTexts.close)
        compare(doneSpy.count, 1)
        compare(doneSpy.signalArguments[0][0], undefined)
        compare(PlansWorld.openedLinks.length, links)
    }

    function test_sponsorButtonClosesThenOpens() {
        const dialog = opened(sponsorComponent)
        const links = PlansWorld.openedLinks.length
        let linksWhenClosed = -1
        dialog.done.connect(() => {
                                linksWhenClosed = PlansWorld.openedLinks.length
                            })
        press(dialog, qsTrId("freePlanSponsorCta"))
        compare(doneSpy.count, 1)
        compare(doneSpy.signalArguments[0][0], undefined)
        compare(linksWhenClosed, links)
        compare(PlansWorld.openedLinks.length, links + 1)
        compare(PlansWorld.openedLinks[links], "https://sponsor.example.org/task")
    }
}
