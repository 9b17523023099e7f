import QtQuick
import QtQuick.Templates as T
import Nelmo

// The scrolling body of a dialog or a sheet: content that stops at its ends, moved by the wheel and a
// drag, by Page Up and Page Down from anywhere inside it, and by the arrow keys while the body itself
// holds the keyboard (a focused control inside moves the focus instead). While the content overflows a
// scroll bar shows at the body's right edge, drawn in the `barRoom` the owner leaves free beside it, or
// over the content's edge without one.
FocusScope {
    id: root

    default property alias content: scroller.flickableData
    property alias contentHeight: scroller.contentHeight
    property alias contentY: scroller.contentY
    // Off for content that scrolls by itself: it is placed as it comes.
    property bool scrolls: true
    property real barRoom: 0
    readonly property bool overflows: root.scrolls && scroller.contentHeight > scroller.height + 0.5
    readonly property alias flickable: scroller
    // One arrow key's step.
    readonly property real lineStep: Theme.textTheme.bodyMedium.lineHeight * 2

    // Scrolls by `distance` (down when positive), within the content.
    function scrollBy(distance: real) {
        const end = Math.max(0, scroller.contentHeight - scroller.height)
        scroller.contentY = Math.max(0, Math.min(end, scroller.contentY + distance))
    }

    Keys.onPressed: event => {
        if (!root.overflows)
            return
        const page = scroller.height * 0.9
        const own = root.Window.activeFocusItem === root
        if (event.key === Qt.Key_PageDown)
            root.scrollBy(page)
        else if (event.key === Qt.Key_PageUp)
            root.scrollBy(-page)
        else if (own && event.key === Qt.Key_Down)
            root.scrollBy(root.lineStep)
        else if (own && event.key === Qt.Key_Up)
            root.scrollBy(-root.lineStep)
        else if (own && event.key === Qt.Key_Home)
            root.scrollBy(-scroller.contentY)
        else if (own && event.key === Qt.Key_End)
            root.scrollBy(scroller.contentHeight)
        else
            return
        event.accepted = true
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.overflows
        clip: root.scrolls
        T.ScrollBar.vertical: bar
    }
    CommonScrollBar {
        id: bar

        x: root.barRoom > 0 ? root.width + (root.barRoom - bar.width) / 2 : root.width - bar.width
        height: root.height
        visible: root.overflows
        thumbVisibility: root.overflows
    }
}
