import QtQuick
import Nelmo

// The home's large title: one line scaled down to fit, or two wrapped lines on a narrow non-CJK view.
// A new title fades in while sliding up.
Item {
    id: root

    required property int status
    required property bool mobile
    required property bool cjk

    readonly property real size: root.cjk ? 50 : 56
    readonly property real spacing: root.cjk ? -0.5 : -0.2
    readonly property real wrappedSize: 32
    readonly property bool wraps: root.mobile && !root.cjk
    readonly property int enterDuration: Theme.motion.medium2
    readonly property string text: root.status === HomeViewModel.Connecting ? qsTrId("homeTitleConnecting")
        : root.status === HomeViewModel.Protected ? qsTrId("homeTitleConnected") : qsTrId("homeTitleUnprotected")

    implicitHeight: title.height
    onTextChanged: enter.restart()
    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    Text {
        id: title

        objectName: "homeTitle"
        width: root.width
        text: root.text
        color: Theme.palette.title
        font.weight: Font.DemiBold
        font.pixelSize: (root.wraps ? root.wrappedSize : root.size) * Theme.textScale
        font.letterSpacing: root.spacing
        lineHeight: 1.2
        fontSizeMode: root.wraps ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: 8
        wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.wraps ? 2 : 1
        elide: root.wraps ? Text.ElideRight : Text.ElideNone
        Accessible.ignored: true
    }
    ParallelAnimation {
        id: enter

        NumberAnimation {
            target: title
            property: "opacity"
            from: 0
            to: 1
            duration: root.enterDuration
        }
        NumberAnimation {
            target: title
            property: "y"
            from: title.height * 0.2
            to: 0
            duration: root.enterDuration
            easing.type: Easing.OutCubic
        }
    }
}
