import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonCircleLoading"
    when: windowShown
    visible: true
    width: 100
    height: 100

    Component {
        id: loading
        CommonCircleLoading {
            width: 40
            height: 40
        }
    }

    function initTestCase() {
        Localization.load("en")
    }

    function test_swingsItsPointsBetweenThreeAndNine() {
        const indicator = createTemporaryObject(loading, testCase)
        tryVerify(() => indicator.points > 3.5 && indicator.points < 9)
        tryVerify(() => indicator.points > 8.5)
        tryVerify(() => indicator.points < 3.5)
        compare(indicator.Accessible.role, Accessible.Animation)
        compare(indicator.Accessible.name, "Loading")
    }
}
