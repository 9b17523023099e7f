import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "SubscriptionInfoView"
    when: windowShown
    visible: true

    Component {
        id: quota
        SubscriptionInfoView {
            width: 200
        }
    }

    function initTestCase() {
        Localization.load("en")
    }

    function test_nothingWithoutATotal() {
        const item = createTemporaryObject(quota, testCase, { upload: 5, download: 5, total: 0 })
        verify(!item.visible)
    }

    function test_aLongTermQuota() {
        const item = createTemporaryObject(quota, testCase, { upload: 1024, download: 1024, total: 4096 })
        verify(item.visible)
        compare(findChild(item, "summary").text, "2KB / 4KB · Long term effective")
        compare(findChild(item, "bar").value, 0.5)
    }
}
