pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A modal sheet sliding in from the right edge over 300 ms (decelerating) and out over 200 ms, reversing
// from where it stands when closed on the way in. It is `sheetWidth` wide whatever the window's width (a
// narrower window cuts off its left part) and as high as the window. The page behind darkens and, when
// `blurred`, blurs; a tap there closes the sheet without a result.
OverlayRoute {
    id: root

    property Item backdrop: null
    property bool blurred: true
    property real sheetWidth: 360
    // The sheet's content; made by the host inside the sheet.
    property Item sheet: null
    // The route's progress, 0 to 1, run linearly; the sheet slides by it decelerating and the barrier
    // fades by it with the ease curve, both ways.
    property real progress: 0
    readonly property real shown: Curves.valueAt(Curves.standardDecelerate, root.progress)
    readonly property real barrierShown: Curves.valueAt(Curves.ease, root.progress)

    readonly property int enterDuration: Theme.motion.medium2
    readonly property int exitDuration: Theme.motion.short4
    readonly property color barrierColor: Theme.palette.sheetBarrier

    x: parent ? parent.width - root.sheetWidth * root.shown : 0
    y: 0
    width: root.sheetWidth
    height: parent ? parent.height : 0
    margins: 0
    topMargin: root.hostTop
    clip: true
    background: Rectangle {
        color: Theme.scheme.surface
    }
    contentItem: Item {}

    Overlay.modal: ModalBarrier {
        y: root.hostTop
        backdrop: root.backdrop
        blurred: root.blurred
        color: root.barrierColor
        opacity: root.barrierShown
    }

    enter: Transition {
        NumberAnimation {
            property: "progress"
            to: 1
            duration: root.enterDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "progress"
            to: 0
            duration: root.exitDuration
        }
    }

    onSheetChanged: {
        if (root.sheet) {
            root.sheet.width = Qt.binding(() => root.contentItem.width)
            root.sheet.height = Qt.binding(() => root.contentItem.height)
            root.closeOnDone(root.sheet)
        }
    }
}
