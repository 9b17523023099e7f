pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// What the window shows below its title bar: the sign-in gate around the home frame, the window's
// dialogs and sheets over them, the status messages and the toast above everything. It is made after
// the window's first frame, and the home frame only when the gate first shows it: without a session
// the program never pays for it.
Item {
    id: root

    Item {
        id: content

        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight

        // The root of the interface: the airport's sign-in gate around the home frame.
        AirportAuthGate {
            id: gate

            objectName: "authGate"
            anchors.fill: parent

            // The home frame is made when the gate first shows it, and kept.
            Loader {
                id: home

                property bool made: false

                objectName: "homeLoader"
                anchors.fill: parent
                active: home.made || gate.gate.homeShown
                asynchronous: true
                onLoaded: home.made = true
                sourceComponent: HomeFrame {
                    objectName: "homeFrame"
                    navigation: Shell.navigation
                }
            }
            WaitingSurface {
                anchors.fill: parent
                visible: home.status !== Loader.Ready
            }
        }
        OverlayHost {
            anchors.fill: parent
            backdrop: gate
        }
    }

    StatusCard {
        objectName: "statusCard"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Shell.overlayTopOffset + 8
        queue: Shell.statusMessages
    }

    ToastHost {
        anchors.fill: parent
        topPadding: Theme.headerHeight
    }
}
