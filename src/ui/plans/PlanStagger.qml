import QtQuick
import Nelmo

// An entry of the plans page's entrance: it fades in and rises 28 px within its own window of the
// animation's progress (PlansGeometry.staggerProgress); `entry` is its place in the order, the hero 0.
Item {
    id: root

    required property int entry
    required property real progress
    default property alias content: holder.data
    // Where content made later goes, to enter with the rest.
    readonly property alias contentParent: holder

    readonly property real rise: 28
    readonly property real shown: PlansGeometry.staggerProgress(root.entry, root.progress)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder

        width: root.width
        height: root.height
        // Not drawn before its turn: the first frame after the plans arrive draws none of them.
        visible: root.shown > 0
        opacity: root.shown
        transform: Translate {
            y: (1 - root.shown) * root.rise
        }
    }
}
