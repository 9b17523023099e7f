import QtQuick
import Nelmo

// The line under the home's title; a new text cross-fades in.
Item {
    id: root

    required property int status
    required property bool cjk

    readonly property int fadeDuration: Theme.motion.medium2
    readonly property string text: root.status === HomeViewModel.Connecting ? qsTrId("homeConnectingDesc")
        : root.status === HomeViewModel.Protected ? qsTrId("homeConnectedDesc") : qsTrId("homeUnprotectedDesc")

    implicitHeight: description.height
    onTextChanged: fade.restart()
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Text {
        id: description

        width: root.width
        text: root.text
        color: Theme.palette.description
        font.pixelSize: (root.cjk ? 16 : 18) * Theme.textScale
        lineHeight: 1.55
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    NumberAnimation {
        id: fade

        target: description
        property: "opacity"
        from: 0
        to: 1
        duration: root.fadeDuration
    }
}
