import QtQuick
import QtQuick.Controls
import Nelmo

// A list with the application's scrolling: it stops at its ends without overscroll and, when rows go
// from under the current position, sits on its new end at once instead of gliding back; it can be
// dragged with the mouse. A vertical list shows the application's scroll bar unless `hideScrollBar`.
ListView {
    id: root

    // The sidebar and the proxies list scroll without a bar.
    property bool hideScrollBar: false

    // How far the view's start was from the content's start before rows went, while the list has yet
    // to lay out what is left (-1 when nothing is pending).
    property real offsetBeforeShrink: -1
    property real shownOffset: 0
    property int previousCount: 0

    function isVertical(): bool {
        return root.orientation === ListView.Vertical
    }

    // Once the rows left are laid out: a view that showed more than is left moves to the new end.
    function settleAfterShrink() {
        if (root.offsetBeforeShrink < 0)
            return
        const end = root.isVertical() ? root.contentHeight - root.height : root.contentWidth - root.width
        if (root.offsetBeforeShrink > Math.max(0, end))
            root.positionViewAtEnd()
        root.offsetBeforeShrink = -1
    }

    boundsBehavior: Flickable.StopAtBounds
    boundsMovement: Flickable.StopAtBounds
    // The screen names the list (`Accessible.name`) for what it holds.
    Accessible.role: Accessible.List
    ScrollBar.vertical: root.isVertical() && !root.hideScrollBar ? verticalBar : null

    onContentYChanged: {
        if (root.isVertical() && root.offsetBeforeShrink < 0)
            root.shownOffset = root.contentY - root.originY
    }
    onContentXChanged: {
        if (!root.isVertical() && root.offsetBeforeShrink < 0)
            root.shownOffset = root.contentX - root.originX
    }
    onCountChanged: {
        if (root.count < root.previousCount && !root.moving)
            root.offsetBeforeShrink = root.shownOffset
        root.previousCount = root.count
    }
    onMovementStarted: root.offsetBeforeShrink = -1
    onContentHeightChanged: root.settleAfterShrink()
    onContentWidthChanged: root.settleAfterShrink()

    CommonScrollBar {
        id: verticalBar
    }
    // A screen reader reads the rows in the order shown.
    ShownOrderKeeper {
        content: root.contentItem
    }
}
