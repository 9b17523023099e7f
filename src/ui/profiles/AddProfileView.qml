pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The three ways to add a profile: a QR code, a file and a URL. The URL row asks for an http or https
// address and downloads the profile from it; the other two add nothing on this platform.
AdaptiveSheetScaffold {
    id: root

    required property ProfilesViewModel profiles

    function askForUrl() {
        Overlays.host.showCommonDialog(Qt.createComponent("../kit/InputDialog.qml"), {
            title: qsTrId("importFromURL"),
            labelText: qsTrId("url"),
            value: "",
            autovalidate: false,
            validator: text => root.profiles.addUrlError(text)
        }, url => {
            if (url) {
                root.profiles.addFromUrl(url)
                root.done(undefined)
            }
        })
    }

    objectName: "addProfileView"

    Column {
        anchors.fill: parent

        ListItem {
            objectName: "addProfileQrCode"
            width: parent.width
            leading: KitIcon {
                name: "qr_code"
            }
            title: qsTrId("qrcode")
            subtitle: qsTrId("qrcodeDesc")
        }
        ListItem {
            objectName: "addProfileFile"
            width: parent.width
            leading: KitIcon {
                name: "upload_file"
            }
            title: qsTrId("file")
            subtitle: qsTrId("fileDesc")
        }
        ListItem {
            objectName: "addProfileUrl"
            width: parent.width
            leading: KitIcon {
                name: "cloud_download"
            }
            title: qsTrId("url")
            subtitle: qsTrId("urlDesc")
            onTapped: root.askForUrl()
        }
    }
}
