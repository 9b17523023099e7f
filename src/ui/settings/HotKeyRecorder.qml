import QtQuick
import QtQuick.Controls.Material
import Nelmo

// The recorder of one action's hotkey: the combination typed shows as key boxes (the stored one at
// first); Confirm closes with the verdict of storing it, Remove stores the action without a key. Every
// key typed while the recording area has the keyboard is the recorder's, and the desktop's hotkeys are
// paused while it is open.
CommonDialog {
    id: root

    // The HotAction recorded for; the title is its name.
    required property int action
    required property string iconName

    readonly property real iconSize: 24
    readonly property real areaMinHeight: 96

    icon: Component {
        KitIcon {
            name: root.iconName
            size: root.iconSize
            color: Theme.scheme.primary
        }
    }
    actions: [
        DialogButton {
            text: qsTrId("remove")
            Material.foreground: Theme.scheme.error
            onClicked: {
                recording.remove()
                root.done(undefined)
            }
        },
        FilledButton {
            text: qsTrId("confirm")
            onClicked: root.done(recording.confirm())
        }
    ]
    Component.onCompleted: keyInput.forceActiveFocus()

    HotkeyRecording {
        id: recording

        action: root.action
    }
    PhysicalKeyInput {
        id: keyInput

        objectName: "hotkeyKeyInput"
        width: parent.width
        implicitHeight: Math.max(root.areaMinHeight, shown.implicitHeight)
        height: implicitHeight
        Accessible.role: Accessible.StaticText
        Accessible.name: recording.hasKey ? recording.combination : qsTrId("pressKeyboard")
        Accessible.focusable: true
        onKeyPressed: usage => recording.press(usage)
        onKeyReleased: usage => recording.release(usage)
        onKeyboardLost: recording.releaseAll()

        Text {
            visible: !recording.hasKey
            anchors.centerIn: parent
            text: qsTrId("pressKeyboard")
            font: root.contentFont
            color: root.contentColor
            Accessible.ignored: true
        }
        Flow {
            id: shown

            visible: recording.hasKey
            // The boxes side by side, as wide as they need; wider than the area they wrap.
            readonly property real lineWidth: {
                let width = -shown.spacing
                for (let i = 0; i < shown.children.length; ++i) {
                    const child = shown.children[i]
                    if (child.visible && child.width > 0)
                        width += child.width + shown.spacing
                }
                return width
            }

            anchors.centerIn: parent
            width: Math.min(shown.lineWidth, parent.width)
            spacing: Theme.space.medium

            Repeater {
                model: recording.modifierLabels

                KeyboardKeyBox {
                    required property string modelData

                    label: modelData
                }
            }
            Text {
                visible: recording.modifierLabels.length > 0
                height: plusHeight.implicitHeight
                text: "+"
                font: Theme.textTheme.titleMedium.font
                color: root.contentColor
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
            KeyboardKeyBox {
                id: plusHeight

                label: recording.keyLabel
            }
        }
    }
}
