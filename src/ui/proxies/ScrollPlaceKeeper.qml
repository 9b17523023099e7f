import QtQuick
import Nelmo

// Keeps where a list of the proxies screen is scrolled under `key` and, when the list is made again,
// returns it there once its rows are in: the row at its top and how far the top lies into that row. A list
// still being made is given later.
QtObject {
    id: root

    property ListView view: null
    required property string key
    property bool restored: false

    function keep() {
        if (!root.restored || !root.view)
            return
        const row = root.view.indexAt(0, root.view.contentY)
        const item = row >= 0 ? root.view.itemAtIndex(row) : null
        ProxiesScreen.keepScrollPlace(root.key, item ? row : -1, item ? root.view.contentY - item.y : 0)
    }
    // Once the list has rows and a size: a list not laid out yet cannot be positioned.
    function restore() {
        if (root.restored || !root.view || root.view.count === 0 || root.view.height <= 0)
            return
        const row = ProxiesScreen.scrollRow(root.key)
        if (row >= 0 && row < root.view.count) {
            root.view.positionViewAtIndex(row, ListView.Beginning)
            root.view.contentY += ProxiesScreen.scrollRowOffset(root.key)
        }
        root.restored = true
    }

    Component.onCompleted: Qt.callLater(root.restore)
    onViewChanged: Qt.callLater(root.restore)
    property Connections watch: Connections {
        target: root.view

        function onCountChanged() {
            Qt.callLater(root.restore)
        }
        function onHeightChanged() {
            Qt.callLater(root.restore)
        }
        function onContentYChanged() {
            root.keep()
        }
    }
}
