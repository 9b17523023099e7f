import QtQuick
import QtQuick.Controls
import Nelmo

// Where the toast appears: lay it over the whole window once. The card slides down from above and fades
// in (240 ms, ease-out-cubic), leaves the same way (180 ms, ease-in-cubic), and a tap sends it away.
Item {
    id: root

    // The space above the content the window keeps free (its own title bar).
    property real topPadding: 0
    // 0 hidden, 1 shown; drives both the fade and the slide.
    property real visibility: 0
    readonly property var palette: [
        { fill: Theme.palette.successFill, accent: Theme.palette.brand, icon: "check_circle" },
        { fill: Theme.palette.infoFill, accent: Theme.palette.infoAccent, icon: "info" },
        { fill: Theme.palette.errorFill, accent: Theme.palette.errorAccent, icon: "error" }
    ]
    readonly property var look: root.palette[AppToast.kind]
    readonly property var messageStyle: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).withColor(Theme.palette.ink)
    readonly property int enterDuration: 240
    readonly property int exitDuration: 180

    states: State {
        when: AppToast.present && AppToast.shown
        PropertyChanges {
            root.visibility: 1
        }
    }
    transitions: [
        Transition {
            to: "*"
            reversible: false
            SequentialAnimation {
                NumberAnimation {
                    target: root
                    property: "visibility"
                    duration: AppToast.shown ? root.enterDuration : root.exitDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: AppToast.shown ? Curves.easeOutCubic : Curves.easeInCubic
                }
                ScriptAction {
                    script: {
                        if (!AppToast.shown)
                            AppToast.exitFinished()
                    }
                }
            }
        }
    ]

    // The card is a popup of its own, stacked above the window's routes: a toast raised while a dialog
    // is up shows over the dialog's barrier, and a tap on it reaches it rather than the barrier. It takes
    // no focus away from the dialog.
    Popup {
        id: card

        parent: root
        z: 1
        visible: AppToast.present
        width: Math.min(380, root.width - 32)
        height: panel.height
        x: (root.width - width) / 2
        y: root.topPadding + 16 - (1 - root.visibility) * 0.45 * height
        opacity: root.visibility
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        background: null
        // The host's own motion moves it, not the style's.
        enter: null
        exit: null

        contentItem: Item {
            // The shadow (0x140F172A, 8 down, blurred by 24).
            ShapeShadow {
                shape: panel
                offset: 8
                cornerRadius: panel.radius
                blur: 12
                color: Theme.withAlpha(Theme.palette.ink, 20)
            }
            Rectangle {
                id: panel
                width: parent.width
                height: row.implicitHeight + 24
                radius: 14
                color: Theme.palette.white
                border.width: 1
                border.color: Theme.withAlpha(root.look.accent, 46)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: AppToast.message
                Accessible.onPressAction: AppToast.hide()

                TapHandler {
                    onTapped: AppToast.hide()
                }
                Row {
                    id: row
                    x: 14
                    y: 12
                    width: parent.width - 28
                    spacing: Theme.space.large

                    Rectangle {
                        width: 30
                        height: 30
                        radius: 15
                        anchors.verticalCenter: parent.verticalCenter
                        color: root.look.fill
                        KitIcon {
                            anchors.centerIn: parent
                            name: root.look.icon
                            size: 18
                            color: root.look.accent
                        }
                    }
                    Text {
                        objectName: "message"
                        width: row.width - 42
                        anchors.verticalCenter: parent.verticalCenter
                        text: AppToast.message
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        lineHeightMode: Text.FixedHeight
                        lineHeight: root.messageStyle.fontSize * 1.35
                        font: root.messageStyle.font
                        color: root.messageStyle.color
                    }
                }
            }
        }
    }
}
