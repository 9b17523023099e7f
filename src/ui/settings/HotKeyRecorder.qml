pragma ComponentBehavior: Bound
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
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            // Centred while the boxes fit on one line.
            leftPadding: Math.max(0, (width - childrenRect.width) / 2)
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
