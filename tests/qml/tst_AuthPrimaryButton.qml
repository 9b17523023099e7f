import QtQuick
import QtTest
import Nelmo

// The sign-in forms' button: while busy a white ring of 20 with a 2.4 stroke stands in for its label,
// large enough to see that something happens.
TestCase {
    id: testCase
    name: "AuthPrimaryButton"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component {
        id: button
        AuthPrimaryButton {
            width: 300
            text: "Sign in"
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_theBusyRingIsLargeEnoughToSee() {
        const shown = createTemporaryObject(button, testCase, { busy: true })
        const ring = findChild(shown, "busyRing")
        verify(ring && ring.visible)
        compare(ring.width, 20)
        compare(ring.height, 20)
        compare(ring.strokeWidth, 2.4)
        verify(Qt.colorEqual(ring.color, Theme.palette.white))
        shown.busy = false
        verify(!ring.visible)
    }
}
