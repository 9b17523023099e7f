import QtQuick
import Nelmo

// The surface shown while the application starts: the window's first frame, then the sign-in gate's
// until the stored session is dealt with.
Rectangle {
    color: Theme.scheme.surface

    LoadingSpinner {
        anchors.centerIn: parent
    }
}
