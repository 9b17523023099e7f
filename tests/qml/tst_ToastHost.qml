import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "ToastHost"
    when: windowShown
    visible: true
    width: 500
    height: 300

    Component {
        id: host
        ToastHost {
            anchors.fill: parent
        }
    }

    function init() {
        testCase.width = 500
    }

    function test_aToastEntersAndATapSendsItAway() {
        const item = createTemporaryObject(host, testCase)
        AppToast.show("Order number copied", AppToast.Error)
        const message = findChild(item, "message")
        compare(message.text, "Order number copied")
        compare(item.look.icon, "error")
        tryCompare(item, "visibility", 1)
        const card = message.parent.parent
        compare(card.width, 380)
        compare(card.Accessible.role, Accessible.AlertMessage)
        mouseClick(card)
        verify(!AppToast.shown)
        tryCompare(AppToast, "present", false)
        compare(item.visibility, 0)
    }

    function test_aNarrowWindowKeepsSixteenFree() {
        testCase.width = 300
        const item = createTemporaryObject(host, testCase)
        AppToast.show("Copied")
        compare(findChild(item, "message").parent.parent.width, 268)
        AppToast.hide()
        tryCompare(AppToast, "present", false)
    }
}
