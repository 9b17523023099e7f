import QtQuick
import QtQuick.Controls
import Nelmo

// What a checkout hands to the user to finish the payment outside: a QR code's payload drawn as a code
// with its text selectable under it, or a payment page the browser did not open, its address to copy.
// Never opened from here.
CommonDialog {
    id: root

    required property string payload
    // The payload is a payment page the browser did not take.
    property bool pageNotOpened: false

    readonly property real codeSize: 180
    readonly property real textWidth: 300

    title: qsTrId("checkoutTitle")
    icon: Component {
        KitIcon {
            name: "qr_code_2"
            size: 24
            color: Theme.palette.brand
        }
    }
    actions: [
        DialogButton {
            text: qsTrId("confirm")
            onClicked: root.done(true)
        }
    ]

    Column {
        id: body

        spacing: Theme.space.large
        width: Math.min(root.textWidth, root.width - 2 * root.contentHorizontalPadding)

        Text {
            width: parent.width
            visible: root.pageNotOpened
            text: qsTrId("checkoutPageNotOpened")
            wrapMode: Text.Wrap
            font: root.contentFont
            color: root.contentColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QrCodeImage {
            objectName: "checkoutCode"
            x: (body.width - root.codeSize) / 2
            visible: !root.pageNotOpened
            width: root.codeSize
            height: root.codeSize
            payload: root.payload
            darkColor: Theme.palette.ink
            lightColor: Theme.palette.white
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("qrcode")
        }
        TextEdit {
            objectName: "checkoutPayload"
            width: parent.width
            text: root.payload
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            horizontalAlignment: TextEdit.AlignHCenter
            font: Theme.textTheme.bodySmall.font
            color: Theme.palette.cardInk
            Accessible.role: Accessible.EditableText
            Accessible.name: root.payload
            Accessible.readOnly: true
        }
        DialogButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("copy")
            onClicked: Clipboard.copy(root.payload, qsTrId("copySuccess"))
        }
    }
}
