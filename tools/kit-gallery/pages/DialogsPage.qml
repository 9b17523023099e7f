import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The dialog card with and without icon, framed content and actions; the option, input, add, message
// and loading dialogs in their states; the buttons open them for real over the blurred page.
GalleryPage {
    id: root

    readonly property real viewWidth: 420
    readonly property real viewHeight: 560

    Specimen {
        caption: "open for real"
        Column {
            spacing: Theme.space.medium
            Button {
                text: "options dialog"
                onClicked: host.showCommonDialog(optionsDialog, { value: "global" }, null)
            }
            Button {
                text: "input dialog"
                onClicked: host.showCommonDialog(inputDialog, {}, null)
            }
            Button {
                text: "message"
                onClicked: host.showCommonDialog(messageDialog, {}, null)
            }
            Button {
                text: "loading, 2 s"
                onClicked: {
                    const route = host.showLoading("Checking for updates")
                    closeLoading.route = route
                    closeLoading.restart()
                }
            }
        }
    }
    Specimen {
        caption: "plain, with actions"
        CommonDialog {
            id: plainDialog
            viewWidth: root.viewWidth
            viewHeight: root.viewHeight
            title: "Clear the data"
            actions: [
                Button {
                    flat: true
                    text: "Cancel"
                },
                Button {
                    flat: true
                    text: "Confirm"
                }
            ]
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "Profiles, rules and scripts are deleted. Settings are kept."
                font: plainDialog.contentFont
                color: Theme.scheme.onSurfaceVariant
            }
        }
    }
    Specimen {
        caption: "icon tile, framed content, no actions"
        CommonDialog {
            viewWidth: root.viewWidth
            viewHeight: root.viewHeight
            title: "Geo data sources with a title long enough to wrap"
            framedContent: true
            icon: Component {
                KitIcon {
                    name: "public"
                    color: Theme.scheme.primary
                }
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "GeoIP, GeoSite, MMDB and ASN files are fetched from the addresses set here."
                color: Theme.scheme.onSurfaceVariant
            }
        }
    }
    Specimen {
        caption: "options: current value marked / value not among them"
        Row {
            spacing: Theme.space.xLarge
            OptionsDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: "Outbound mode"
                options: ["rule", "global", "direct"]
                value: "global"
            }
            OptionsDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: "Outbound mode"
                options: ["rule", "global", "direct"]
                value: "tun"
            }
        }
    }
    Specimen {
        caption: "input: submit only / reset and submit / an error / obscured"
        Row {
            spacing: Theme.space.xLarge
            InputDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: "Port"
                labelText: "Mixed port"
                value: "7890"
                resetValue: "7890"
            }
            InputDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: "Port"
                labelText: "Mixed port"
                suffixText: "TCP"
                value: "1080"
                resetValue: "7890"
            }
            InputDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: "Port"
                labelText: "Mixed port"
                value: "70000"
                validator: text => Number(text) <= 65535 ? "" : "Not a port"
                Component.onCompleted: submit()
            }
            InputDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: qsTrId("pleaseInputAdminPassword")
                obscureText: true
                value: "secret"
            }
        }
    }
    Specimen {
        caption: "add: key and value / empty fields refused"
        Row {
            spacing: Theme.space.xLarge
            AddDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: "Add"
                keyField: { "label": "Domain", "value": "example.com" }
                valueField: { "label": "Address", "value": "10.0.0.1" }
            }
            AddDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: "Add"
                keyField: { "label": "Domain", "value": "" }
                valueField: { "label": "Address", "value": "" }
                Component.onCompleted: submit()
            }
        }
    }
    Specimen {
        caption: "message: with and without cancel; loading"
        Row {
            spacing: Theme.space.xLarge
            MessageDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: qsTrId("tip")
                message: "The current page has changes. Are you sure you want to reset?"
            }
            MessageDialog {
                viewWidth: root.viewWidth
                viewHeight: root.viewHeight
                title: qsTrId("tip")
                cancelable: false
                message: "Export Success"
            }
            LoadingDialog {
                text: "Checking for updates"
            }
        }
    }

    OverlayHost {
        id: host
        backdrop: root
    }
    Timer {
        id: closeLoading
        property var route: null
        interval: 2000
        onTriggered: route.close()
    }
    Component {
        id: optionsDialog
        OptionsDialog {
            title: "Outbound mode"
            options: ["rule", "global", "direct"]
        }
    }
    Component {
        id: inputDialog
        InputDialog {
            title: "Subscription URL"
            labelText: "URL"
            hintText: "https://"
        }
    }
    Component {
        id: messageDialog
        MessageDialog {
            title: qsTrId("tip")
            message: "Delete the profile?"
        }
    }
}
