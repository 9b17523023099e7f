import QtQuick
// The style's own module: QtQuick.Controls would load its implementation module and plugin as well,
// before the window's first frame.
import QtQuick.Controls.Material
import Nelmo

// The surface shown while the application starts: the window's first frame, then the sign-in gate's
// until the stored session is dealt with.
Rectangle {
    id: root

    color: Theme.scheme.surface

    BusyIndicator {
        anchors.centerIn: parent
        running: root.visible
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTrId("loading")
    }
}
