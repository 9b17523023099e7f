import QtQuick
import Nelmo
import KitGallery

// QR codes of checkout payloads: a weixin:// payload, a web one, a long invite link, and a payload that
// cannot be encoded (the screen shows its text instead).
GalleryPage {
    id: root

    Repeater {
        model: [
            { caption: "weixin:// payload, 200 px", payload: "weixin://wxpay/bizpayurl?pr=2024010112000002", side: 200 },
            { caption: "web payload, 160 px", payload: "https://qr.example.com/pay/2024010112000002", side: 160 },
            { caption: "long invite link, 200 px", payload: "https://panel.example.org/#/register?code=NELMODEMO&utm_source=nelmo&utm_medium=desktop&utm_campaign=invite", side: 200 },
            { caption: "nothing to encode", payload: "", side: 160 }
        ]
        Specimen {
            required property var modelData
            caption: modelData.caption
            Rectangle {
                width: modelData.side
                height: modelData.side
                color: Theme.scheme.surfaceContainerLowest
                border.color: Theme.scheme.outlineVariant
                QrCodeImage {
                    id: code
                    anchors.fill: parent
                    payload: modelData.payload
                    darkColor: Theme.scheme.onSurface
                    lightColor: Theme.scheme.surfaceContainerLowest
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTrId("qrcode")
                }
                Text {
                    anchors.centerIn: parent
                    visible: !code.valid
                    text: "(no code)"
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.scheme.onSurfaceVariant
                }
            }
        }
    }
}
