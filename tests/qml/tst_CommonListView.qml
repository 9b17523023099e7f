import QtQuick
import QtTest
import QtQuick.Controls
import Nelmo

TestCase {
    id: testCase
    name: "CommonListView"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: list
        CommonListView {
            width: 200
            height: 200
            model: ListModel {
                Component.onCompleted: {
                    for (let i = 0; i < 20; ++i)
                        append({ row: i })
                }
            }
            delegate: Rectangle {
                width: 200
                height: 40
            }
        }
    }

    function test_aShrunkListSitsOnItsNewEndAtOnce() {
        const view = createTemporaryObject(list, testCase)
        view.positionViewAtEnd()
        verify(view.atYEnd)
        view.model.remove(8, 12)
        tryVerify(() => !isPolishScheduled(view))
        verify(view.atYEnd)
        compare(view.indexAt(10, view.contentY + view.height - 1), 7)
    }

    function test_onlyAVerticalListHasAScrollBar_data() {
        return [
            { tag: "vertical", orientation: ListView.Vertical, hide: false, bar: true },
            { tag: "horizontal", orientation: ListView.Horizontal, hide: false, bar: false },
            { tag: "vertical without a bar", orientation: ListView.Vertical, hide: true, bar: false }
        ]
    }
    function test_onlyAVerticalListHasAScrollBar(data) {
        const view = createTemporaryObject(list, testCase, { orientation: data.orientation, hideScrollBar: data.hide })
        compare(view.ScrollBar.vertical !== null, data.bar)
        compare(view.ScrollBar.horizontal, null)
    }
}
