import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// The page behind a modal barrier, blurred, laid over it where the page lies.
GaussianBlur {
    id: root

    property Item barrier: null
    property Item backdrop: null

    // Read again when the barrier moves: a route lays it out below the window's own bar.
    readonly property point origin: {
        if (!root.barrier || !root.backdrop) {
            return Qt.point(0, 0)
        }
        void (root.barrier.x + root.barrier.y)
        return root.backdrop.mapToItem(root.barrier, 0, 0)
    }

    x: root.origin.x
    y: root.origin.y
    width: root.backdrop ? root.backdrop.width : 0
    height: root.backdrop ? root.backdrop.height : 0
    source: root.backdrop
    deviation: Theme.blurDeviation
    radius: Math.ceil(Theme.blurDeviation * 2.5)
    samples: root.radius * 2 + 1
}
