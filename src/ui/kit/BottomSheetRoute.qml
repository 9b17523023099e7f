pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A modal sheet rising from the bottom edge (narrow layout), as tall as its content, at most 640 wide;
// a tap on the darkened page above closes it without a result.
OverlayRoute {
    id: root

    property Item sheet: null
    property real shown: 0

    readonly property real maxSheetWidth: 640
    readonly property real cornerRadius: Theme.radius.extraLarge
    readonly property color barrierColor: Theme.palette.sheetBarrier

    width: parent ? Math.min(parent.width, root.maxSheetWidth) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height * root.shown : 0
    margins: 0
    topMargin: root.hostTop
    background: Rectangle {
        color: Theme.scheme.surfaceContainerLow
        radius: root.cornerRadius

        // Square bottom corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.cornerRadius
            color: parent.color
        }
    }
    contentItem: Item {
        implicitHeight: root.sheet ? root.sheet.implicitHeight : 0
    }

    Overlay.modal: Rectangle {
        y: root.hostTop
        color: root.barrierColor
        opacity: root.shown
        Accessible.role: Accessible.Button
        Accessible.name: BarrierTexts.dismiss
    }

    enter: Transition {
        NumberAnimation {
            property: "shown"
            to: 1
            duration: Theme.motion.medium1
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "shown"
            to: 0
            duration: Theme.motion.short4
            easing.type: Easing.OutCubic
        }
    }

    onSheetChanged: {
        if (root.sheet) {
            root.sheet.width = Qt.binding(() => root.contentItem.width)
            root.closeOnDone(root.sheet)
        }
    }
}
