import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

// The answers of the plans page's dialogs, and the sponsor button of a build without a sponsor page.
TestCase {
    id: testCase
    name: "PlanDialogs"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Item {
        id: page
        anchors.fill: parent
    }
    OverlayHost {
        id: host
        anchors.fill: parent
        backdrop: page
    }
    Component {
        id: hintDialog
        PaidPlanFreeHintDialog {}
    }
    Component {
        id: noticeDialog
        PaymentNoticeDialog {}
    }
    Component {
        id: sponsorDialog
        FreePlanSponsorDialog {}
    }
    SignalSpy {
        id: results
        signalName: "finished"
    }

    function init() {
        failOnWarning(/.?/)
    }
    function show(component) {
        const route = host.showCommonDialog(component, {}, null)
        results.clear()
        results.target = route
        tryCompare(route, "opened", true)
        return route
    }
    function closedWith() {
        results.wait(2000)
        return results.signalArguments[0][0]
    }
    function buttonNamed(item, name) {
        if (item.Accessible.role === Accessible.Button && item.Accessible.name === name && item.visible) {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = buttonNamed(item.children[index], name)
            if (found) {
                return found
            }
        }
        return null
    }

    function test_hintAnswers_data() {
        return [
            { tag: "free plan", button: qsTrId("paidPlanFreeHintGoFree"), answer: "goFree" },
            { tag: "pay", button: qsTrId("paidPlanFreeHintContinue"), answer: "continuePay" },
            { tag: "outside", button: "", answer: undefined }
        ]
    }
    function test_hintAnswers(data) {
        const route = show(hintDialog)
        if (data.button === "") {
            mouseClick(page, 5, 5)
        } else {
            const button = buttonNamed(route.dialog, data.button)
            verify(button)
            mouseClick(button)
        }
        compare(closedWith(), data.answer)
    }

    function test_noticeAnswers_data() {
        return [
            { tag: "continue", button: qsTrId("checkoutContinuePay"), answer: true },
            { tag: "cancel", button: qsTrId("cancel"), answer: false }
        ]
    }
    function test_noticeAnswers(data) {
        const route = show(noticeDialog)
        const button = buttonNamed(route.dialog, data.button)
        verify(button)
        mouseClick(button)
        compare(closedWith(), data.answer)
    }

    // This build names no sponsor page: the button is disabled and says why; the close button closes.
    function test_sponsorWithoutAnAddress() {
        const route = show(sponsorDialog)
        const go = buttonNamed(route.dialog, qsTrId("freePlanSponsorCta"))
        verify(go)
        verify(!go.enabled)
        compare(go.Accessible.description, qsTrId("planSponsorUnset"))
        mouseClick(buttonNamed(route.dialog, ToolkitTexts.close))
        compare(closedWith(), undefined)
    }
}
