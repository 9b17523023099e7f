import QtQuick
import Nelmo

// Blocks the application's back and close requests while it is on the screen: it counts itself in
// `BackBlocks` after the first frame that shows it and out when it goes. Whatever it holds is shown as
// its children.
Item {
    id: root

    property bool counted: false

    Component.onDestruction: {
        if (root.counted)
            BackBlocks.unblock()
    }

    // Once the event loop has drawn the frame that shows the block; gone with the block if it goes first.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            BackBlocks.block()
            root.counted = true
        }
    }
}
