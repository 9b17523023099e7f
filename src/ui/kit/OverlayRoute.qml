pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// What every route of `OverlayHost` keeps to: a modal popup laid out over its host (the parent it is
// made in), dismissed by Escape or a tap outside (no result), closed by its content's `done(result)` with
// that result, and `finished(result)` once its exit transition is over. A route shows its content and
// moves in and out its own way. Its barrier starts at `hostTop`: what the window shows above the host
// (its own title bar) stays usable, and a press there neither reaches the barrier nor dismisses the route.
Popup {
    id: root

    // What the route closed with; undefined when dismissed.
    property var result: undefined
    property bool closing: false
    // The host's top in the window. Popup margins count from the window's edges, so a route adds it to
    // its top margin.
    readonly property real hostTop: parent ? parent.mapToItem(null, 0, 0).y : 0

    // Ends with `result` once the exit transition is over.
    signal finished(var result)

    // Closes the route with `value`; only the first call counts.
    function closeWith(value: var) {
        if (root.closing) {
            return
        }
        root.closing = true
        root.result = value
        root.close()
    }
    // The content's `done(result)`, when it has one, closes the route.
    function closeOnDone(content: Item) {
        if (content.done) {
            content.done.connect(root.closeWith)
        }
    }

    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onClosed: root.finished(root.result)
}
