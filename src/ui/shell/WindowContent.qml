import QtQuick
import Nelmo

// What the window shows below its title bar: the sign-in gate around the home frame, the window's
// dialogs and sheets over them, the status messages and the toast above everything. It is made after
// the window's first frame.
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

            // Loaded by its file when the gate first asks for it: a start without a session compiles
            // none of the home frame's types.
            home: gate.homeWanted ? Qt.createComponent("../home/HomeFrame.qml", Component.Asynchronous, gate)
                                  : null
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

    FocusRing {}

    ToastHost {
        anchors.fill: parent
        topPadding: Theme.headerHeight
    }
}
