pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A followed list with the newest entry on top. While the model keeps to the newest entry, each
// hand-over moves the view there after the frame (200 ms, ease-out) unless it is there already, and so
// does switching that on; any scroll by the user switches it off. Empty, it shows the page's empty text.
Item {
    id: root

    // A followed list model (logs or requests): rows newest first, `autoScrollToEnd`, `rowsFollowed`.
    required property var model
    required property Component delegate
    // What the list holds, for screen readers.
    required property string listName
    required property string emptyText
    readonly property ListView view: list

    readonly property int scrollDuration: Theme.motion.short4
    // Room below the oldest entry for the page's floating button, so that it never covers the last row.
    readonly property real endRoom: 88

    function moveToNewestAfterFrame() {
        const window = list.Window.window
        const go = () => {
            if (list.contentY !== list.originY) {
                toNewest.to = list.originY
                toNewest.restart()
            }
        }
        if (!window) {
            go()
            return
        }
        const once = () => {
            window.frameSwapped.disconnect(once)
            go()
        }
        window.frameSwapped.connect(once)
        window.update()
    }

    Connections {
        target: root.model

        function onRowsFollowed() {
            if (root.model.autoScrollToEnd)
                root.moveToNewestAfterFrame()
        }
        function onAutoScrollToEndChanged() {
            if (root.model.autoScrollToEnd)
                root.moveToNewestAfterFrame()
        }
    }

    CommonListView {
        id: list

        objectName: "followedList"
        anchors.fill: parent
        visible: root.model.count > 0
        model: root.model
        delegate: root.delegate
        reuseItems: true
        bottomMargin: root.endRoom
        Accessible.name: root.listName
        // Only a drag, a flick or the wheel starts a movement; the move to the newest entry does not.
        onMovementStarted: {
            toNewest.stop()
            root.model.autoScrollToEnd = false
        }

        NumberAnimation {
            id: toNewest
            target: list
            property: "contentY"
            duration: root.scrollDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOut
        }
    }
    NullStatus {
        anchors.fill: parent
        visible: root.model.count === 0
        label: root.emptyText
    }
}
