import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "KeepScope"
    when: windowShown
    visible: true

    Component {
        id: scope
        KeepScope {
            sourceComponent: Item {}
        }
    }

    function test_contentOutlivesHidingOnlyWhenKept_data() {
        return [
            { tag: "kept", keepAlive: true, afterHiding: true },
            { tag: "not kept", keepAlive: false, afterHiding: false }
        ]
    }
    function test_contentOutlivesHidingOnlyWhenKept(data) {
        const item = createTemporaryObject(scope, testCase, { visible: false, keepAlive: data.keepAlive })
        compare(item.item, null)
        item.visible = true
        verify(item.item !== null)
        item.visible = false
        compare(item.item !== null, data.afterHiding)
    }
}
