pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A modal route for one dialog in the middle of the window: the page behind blurred under a dark
// barrier, the dialog fading and scaling in over 150 ms and fading out over 75 ms. A tap on the barrier
// or Escape dismisses it (no result); the dialog's `done(result)` closes it with that result.
OverlayRoute {
    id: root

    // The page behind, blurred while the route is up.
    property Item backdrop: null
    property color barrierColor: Theme.palette.barrier
    // The dialog shown; made by the host inside `contentItem`.
    property Item dialog: null

    readonly property int enterDuration: Theme.motion.short3
    readonly property int exitDuration: 75
    // The fade-in takes the first 30 % of the entrance.
    readonly property real fadeInShare: 0.3
    readonly property real enterScale: 0.8

    // The room kept free around the dialog inside the host.
    property real edgeMargin: 26
    property real edgeTopMargin: 36
    property real edgeBottomMargin: 36
    // The dialog is never higher than the host less that room: a taller one is given this height and
    // scrolls its body.
    readonly property real maxDialogHeight: Math.max(0, (parent ? parent.height : 0) - root.edgeTopMargin
                                                     - root.edgeBottomMargin)

    // A dialog that declares `holdsOpen` stays while it holds (a payment under way): no tap outside and
    // no Escape closes it.
    closePolicy: root.dialog && root.dialog.holdsOpen === true ? Popup.NoAutoClose
                                                                : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    leftMargin: root.edgeMargin
    rightMargin: root.edgeMargin
    topMargin: root.hostTop + root.edgeTopMargin
    bottomMargin: root.edgeBottomMargin
    background: null
    contentItem: Item {
        implicitWidth: root.dialog ? root.dialog.implicitWidth : 0
        implicitHeight: root.dialog ? root.dialog.height : 0
    }

    Overlay.modal: ModalBarrier {
        y: root.hostTop
        backdrop: root.backdrop
        color: root.barrierColor

        Behavior on opacity {
            NumberAnimation {
                duration: root.enterDuration
            }
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: root.enterDuration * root.fadeInShare
        }
        NumberAnimation {
            property: "scale"
            from: root.enterScale
            to: 1
            duration: root.enterDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.legacyDecelerate
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: root.exitDuration
        }
    }

    onDialogChanged: {
        if (root.dialog) {
            const dialog = root.dialog
            dialog.height = Qt.binding(() => Math.min(dialog.implicitHeight, root.maxDialogHeight))
            dialog.focus = true
            root.closeOnDone(root.dialog)
        }
    }
}
