import QtQuick
import QtQuick.Controls
import Nelmo

// The free plan's traffic is used up: cancel (false), or sign up for a new account (true).
CommonDialog {
    id: root

    readonly property real iconSize: 26

    title: qsTrId("trafficExhaustedTitle")
    icon: Component {
        KitIcon {
            name: "data_usage"
            size: root.iconSize
            color: Theme.scheme.primary
        }
    }
    actions: [
        Button {
            flat: true
            text: qsTrId("cancel")
            font.capitalization: Font.MixedCase
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: root.done(false)
        },
        FilledButton {
            text: qsTrId("goRegister")
            onClicked: root.done(true)
        }
    ]

    Text {
        width: parent.width
        text: qsTrId("trafficExhaustedMsg")
        wrapMode: Text.Wrap
        font: root.contentFont
        color: root.contentColor
        lineHeight: root.contentLineHeight
    }
}
