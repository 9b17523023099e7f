import QtQuick
import Nelmo

// The expand arrow of a foldable header: it turns half a turn (pointing up) over 200 ms when `expanded`
// turns on and back when it turns off, from wherever it is; made expanded, it starts pointing up.
KitIcon {
    id: root

    property bool expanded: false
    // The turn's own progress, 0 (pointing down) to 1 (up), eased on the way.
    property real progress: 0

    name: "expand_more"
    rotation: 180 * Curves.valueAt(Curves.fastOutSlowIn, root.progress)

    Component.onCompleted: root.progress = root.expanded ? 1 : 0
    onExpandedChanged: {
        turn.stop()
        turn.to = root.expanded ? 1 : 0
        turn.duration = 200 * Math.abs(turn.to - root.progress)
        turn.start()
    }

    NumberAnimation {
        id: turn
        target: root
        property: "progress"
    }
}
