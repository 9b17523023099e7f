import QtQuick
import Nelmo

// The home frame's back handling: a back request first goes back within the current page's own stack of
// pages; only when that page is at its root does it ask to leave (`backOrExitRequested`, which the frame
// answers by hiding or quitting). The home frame itself is never popped.
CommonPopScope {
    id: root

    // The current page's own stack, or null when it has none.
    property var currentNavigator: null

    signal backOrExitRequested

    popHandler: function () {
        if (root.currentNavigator && root.currentNavigator.depth > 1)
            root.currentNavigator.pop()
        else
            root.backOrExitRequested()
        return false
    }
}
