import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nelmo

// The quick guide before a routing or takeover change: both options side by side, the chosen one marked
// "Switch to", a password notice before TUN. Confirm closes it with true; anything else with false.
CommonDialog {
    id: root

    // "routing" or "proxy".
    required property string kind
    required property int chosen
    required property color accent

    readonly property real guideWidth: 340
    readonly property bool routing: root.kind === "routing"
    readonly property var options: root.routing
        ? [[qsTrId("modeGuideRuleName"), qsTrId("modeGuideRuleDesc")],
           [qsTrId("modeGuideGlobalName"), qsTrId("modeGuideGlobalDesc")]]
        : [[qsTrId("modeGuideSystemName"), qsTrId("modeGuideSystemDesc")],
           [qsTrId("modeGuideTunName"), qsTrId("modeGuideTunDesc")]]

    title: root.routing ? qsTrId("modeGuideRoutingTitle") : qsTrId("modeGuideProxyTitle")
    implicitWidth: Math.min(root.guideWidth, KitGeometry.dialogWidth(root.viewWidth))
    icon: Component {
        Rectangle {
            width: 36
            height: 36
            radius: 10
            color: Qt.alpha(root.accent, 0.12)

            KitIcon {
                anchors.centerIn: parent
                name: root.routing ? "public" : "desktop_windows"
                size: 20
                color: root.accent
            }
        }
    }
    actions: [
        DialogButton {
            text: qsTrId("cancel")
            onClicked: root.done(false)
        },
        DialogButton {
            text: qsTrId("modeGuideOk")
            Material.foreground: root.accent
            onClicked: root.done(true)
        }
    ]

    Column {
        width: parent.width
        spacing: Theme.space.large

        Row {
            id: optionRow

            width: parent.width
            spacing: Theme.space.medium

            Repeater {
                id: optionCards

                model: root.options

                ModeOptionCard {
                    required property var modelData
                    required property int index

                    width: (optionRow.width - optionRow.spacing) / 2
                    height: Math.max(optionCards.itemAt(0) ? optionCards.itemAt(0).implicitHeight : 0,
                                     optionCards.itemAt(1) ? optionCards.itemAt(1).implicitHeight : 0)
                    name: modelData[0]
                    description: modelData[1]
                    accent: root.accent
                    chosen: index === root.chosen
                }
            }
        }
        Rectangle {
            objectName: "tunNotice"
            visible: !root.routing && root.chosen === 1
            width: parent.width
            height: notice.implicitHeight + 16
            radius: 10
            color: Qt.alpha(Theme.palette.notice, 0.1)
            border.color: Qt.alpha(Theme.palette.notice, 0.3)
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("modeGuideTunPasswordHint")

            Row {
                id: notice

                x: 8
                y: 8
                width: parent.width - 16
                spacing: Theme.space.small

                KitIcon {
                    name: "lock"
                    size: 16
                    color: Theme.palette.notice
                }
                Text {
                    width: notice.width - 22
                    text: qsTrId("modeGuideTunPasswordHint")
                    color: Theme.palette.notice
                    font: Theme.textTheme.bodySmall.font
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }
    }
}
