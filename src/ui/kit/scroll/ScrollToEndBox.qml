import QtQuick
import Nelmo

// Keeps a list at its end while `follow` is on: each change of `items` (element by element) scrolls the
// list to its end after the frame (200 ms, ease-out) unless it is there already, and switching `follow`
// on does the same without counting that scroll as the user's. Any scroll by the user (a drag, a flick,
// the wheel) emits `userScrolled`, so the owner can stop following.
Item {
    id: root

    required property Flickable target
    // The list the view shows (or any value that changes with it).
    property var items
    property bool follow: false

    property bool fastToEnd: false
    property bool wasFollowing: false
    property var previousItems
    property bool completed: false
    readonly property real endY: Math.max(root.target.originY,
                                          root.target.originY + root.target.contentHeight - root.target.height)
    readonly property bool scrolling: toEnd.running

    signal userScrolled

    function sameItems(a: var, b: var): bool {
        if (Array.isArray(a) && Array.isArray(b))
            return a.length === b.length && a.every((item, i) => item === b[i])
        return a === b
    }

    // After the current frame is drawn; then only when the list is still shown and away from its end.
    function tryToEnd() {
        const window = root.target.Window.window
        const go = () => {
            if (root.target.visible && root.target.contentY !== root.endY) {
                toEnd.to = root.endY
                toEnd.restart()
            } else {
                root.fastToEnd = false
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

    // What the box is made with is where it starts, not a change.
    onFollowChanged: {
        if (!root.completed)
            return
        if (root.follow && !root.wasFollowing) {
            root.fastToEnd = true
            root.tryToEnd()
        }
        root.wasFollowing = root.follow
    }
    onItemsChanged: {
        if (!root.completed)
            return
        const changed = !root.sameItems(root.previousItems, root.items)
        root.previousItems = root.items
        if (root.follow && changed)
            root.tryToEnd()
    }
    Component.onCompleted: {
        root.wasFollowing = root.follow
        root.previousItems = root.items
        root.completed = true
    }

    NumberAnimation {
        id: toEnd
        target: root.target
        property: "contentY"
        duration: Theme.motion.short4
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Curves.easeOut
        onFinished: root.fastToEnd = false
    }

    function noteUserScroll() {
        if (root.fastToEnd)
            return
        toEnd.stop()
        root.userScrolled()
    }

    Connections {
        target: root.target

        function onMovementStarted() {
            root.noteUserScroll()
        }
        function onMovementEnded() {
            root.noteUserScroll()
        }
        function onFlickStarted() {
            root.noteUserScroll()
        }
    }
}
