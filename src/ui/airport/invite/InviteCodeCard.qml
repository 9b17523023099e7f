import QtQuick
import Nelmo

// The invite code in a coral box (or, without one, the note that it can be generated, with the
// "Generate invite code" button), then "Copy invite link" and "Copy invite code". Each copy button is
// enabled only with something to copy.
PaddedCard {
    id: root

    required property string code
    required property string shareLink
    property bool generating: false

    readonly property real codeBoxPadding: Theme.space.xLarge + Theme.space.xSmall
    readonly property real codeLetterSpacing: 3

    signal generate

    Rectangle {
        width: root.contentWidth
        implicitHeight: (root.code !== "" ? codeText : noCode).implicitHeight + 2 * root.codeBoxPadding
        radius: Theme.radius.medium
        color: Theme.withAlpha(Theme.palette.brand, 15)
        border.width: 1
        border.color: Theme.withAlpha(Theme.palette.brand, 46)

        Text {
            id: codeText

            anchors.centerIn: parent
            width: parent.width - 2 * root.codeBoxPadding
            visible: root.code !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.code
            elide: Text.ElideRight
            font.family: Theme.monoFamily
            font.pixelSize: Theme.textTheme.headlineSmall.fontSize
            font.weight: Font.Bold
            font.letterSpacing: root.codeLetterSpacing
            color: Theme.palette.brand
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: noCode

            anchors.centerIn: parent
            width: parent.width - 2 * root.codeBoxPadding
            visible: root.code === ""
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("inviteNoCodeYet")
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.slate
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    InviteCopyButton {
        visible: root.code === ""
        width: root.contentWidth
        primary: true
        iconName: "add_circle"
        text: qsTrId("inviteGenerate")
        enabled: !root.generating
        onClicked: root.generate()
    }
    Row {
        id: buttons

        width: root.contentWidth
        spacing: Theme.space.large

        InviteCopyButton {
            width: (buttons.width - buttons.spacing) / 2
            primary: true
            iconName: "link"
            text: qsTrId("inviteCopyLinkButton")
            enabled: root.shareLink !== ""
            onClicked: Clipboard.copy(root.shareLink, qsTrId("inviteCopiedToast"))
        }
        InviteCopyButton {
            width: (buttons.width - buttons.spacing) / 2
            iconName: "sell"
            text: qsTrId("inviteCopyCodeButton")
            enabled: root.code !== ""
            onClicked: Clipboard.copy(root.code, qsTrId("inviteCopiedToast"))
        }
    }
}
