import QtQuick
import Nelmo

// The sign-up screen as a page of its own over the rest, with a way back.
AirportAuthShell {
    id: root

    // The back button was pressed.
    signal closed

    initialTab: 1

    IconButton {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.space.large
        iconName: "arrow_back"
        iconColor: root.wide ? Theme.palette.white : Theme.scheme.onSurfaceVariant
        text: ToolkitTexts.back
        onClicked: root.closed()
    }
}
