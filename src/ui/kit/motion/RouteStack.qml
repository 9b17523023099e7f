import QtQuick
import QtQuick.Controls
import Nelmo

// The stack of pages a navigator pushes: on the desktop a new page fades in over 200 ms (and out when
// popped); with `sharedAxis` (the narrow layout) pages move along the horizontal shared axis over
// 300 ms on the surface colour.
StackView {
    id: root

    property bool sharedAxis: false
    readonly property int duration: root.sharedAxis ? Theme.motion.medium2 : Theme.motion.short4

    background: Rectangle {
        color: root.sharedAxis ? Theme.scheme.surface : "transparent"
    }

    pushEnter: root.sharedAxis ? axisIn : fadeIn
    pushExit: root.sharedAxis ? axisOut : stay
    popEnter: root.sharedAxis ? axisBackIn : stay
    popExit: root.sharedAxis ? axisBackOut : fadeOut
    replaceEnter: root.pushEnter
    replaceExit: root.pushExit

    Transition {
        id: stay
    }
    Transition {
        id: fadeIn
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: root.duration
        }
    }
    Transition {
        id: fadeOut
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: root.duration
        }
    }
    SharedAxisTransition {
        id: axisIn
        fromX: 30
    }
    SharedAxisTransition {
        id: axisOut
        toX: -30
        entering: false
    }
    SharedAxisTransition {
        id: axisBackIn
        fromX: -30
    }
    SharedAxisTransition {
        id: axisBackOut
        toX: 30
        entering: false
    }
}
