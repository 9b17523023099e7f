import QtQuick
import Nelmo
import KitGallery

// Opening links: a web page goes to the browser, anything else (a QR payload, a file) is refused.
GalleryPage {
    id: root

    property string outcome: "nothing opened yet"

    Specimen {
        caption: "open a link: " + root.outcome
        Column {
            spacing: Theme.space.medium
            Repeater {
                model: ["http://127.0.0.1:18180/pay?trade_no=2024010112000002", "weixin://wxpay/bizpayurl?pr=1",
                    "file:///etc/passwd"]
                FilledButton {
                    required property string modelData
                    text: modelData
                    onClicked: root.outcome = modelData + (WebLinks.open(modelData) ? " opened" : " refused")
                }
            }
        }
    }
}
