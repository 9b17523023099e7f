import QtQuick
import QtQuick.Controls
import Nelmo

// A stack of pages opened in the desktop layout's way: a page pushed (or replacing the top) fades in over
// 200 ms above the page it covers, which stays drawn under it until it is covered; a page popped fades out
// the same way over the page below, which shows at once. Nothing slides, unlike the style's stock motion.
StackView {
    id: root

    readonly property int fadeDuration: Theme.motion.short4

    pushEnter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: root.fadeDuration
        }
    }
    pushExit: Transition {
        PauseAnimation {
            duration: root.fadeDuration
        }
    }
    popEnter: Transition {
        PropertyAction {
            property: "opacity"
            value: 1
        }
    }
    popExit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: root.fadeDuration
        }
    }
    replaceEnter: root.pushEnter
    replaceExit: root.pushExit
}
