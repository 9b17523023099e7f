import QtQuick

// Builds its content the first time it is shown and, with `keepAlive`, keeps it (and its state) while
// hidden afterwards; without, the content goes when hidden.
Loader {
    id: root

    property bool keepAlive: true
    property bool shownOnce: false

    active: root.visible || (root.keepAlive && root.shownOnce)
    onVisibleChanged: {
        if (root.visible)
            root.shownOnce = true
    }
    Component.onCompleted: root.shownOnce = root.visible
}
