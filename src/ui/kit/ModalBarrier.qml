pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The barrier under a modal route: a colour over the page, which it may blur. Tapping it dismisses the
// route (the popup's close policy does that); screen readers know it by the dismiss label.
Item {
    id: root

    // The page behind, blurred while `blurred`; nothing is blurred without one.
    property Item backdrop: null
    property bool blurred: true
    property color color: Theme.palette.barrier

    Accessible.role: Accessible.Button
    Accessible.name: BarrierTexts.dismiss

    // Made only where it is drawn: the software renderer draws no shader effect, and making the blur
    // probes OpenGL, which loads Mesa's shader compiler (about 50 MB) for nothing. Made from its file,
    // as a component declared here could not be made where a route makes the barrier.
    Loader {
        source: root.blurred && root.backdrop !== null && root.GraphicsInfo.api !== GraphicsInfo.Software
            ? Qt.resolvedUrl("BackdropBlur.qml") : ""

        onLoaded: {
            const blur = item as BackdropBlur
            blur.barrier = root
            blur.backdrop = Qt.binding(() => root.backdrop)
        }
    }
    Rectangle {
        anchors.fill: parent
        color: root.color
    }
}
