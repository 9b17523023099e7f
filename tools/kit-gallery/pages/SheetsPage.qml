import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The sheet frame in its three forms, and the side sheet, the bottom sheet and the pushed page for real.
GalleryPage {
    id: root

    Specimen {
        caption: "open for real"
        Column {
            spacing: Theme.space.medium
            Button {
                text: "side sheet (blurred)"
                onClicked: host.showSheet(details, {}, null)
            }
            Button {
                text: "extend: 480 wide, no blur"
                onClicked: host.showExtend(details, { withAction: true }, { maxWidth: 480, blur: false }, null)
            }
            Button {
                text: "bottom sheet (narrow layout)"
                onClicked: {
                    host.mobile = true
                    host.showSheet(details, {}, null)
                    host.mobile = false
                }
            }
        }
    }
    Specimen {
        caption: "side sheet without actions: close button"
        Rectangle {
            width: 300
            height: 200
            border.color: Theme.scheme.outlineVariant
            AdaptiveSheetScaffold {
                anchors.fill: parent
                anchors.margins: 1
                title: "Connection"
                sheetType: AdaptiveSheetScaffold.SideSheet
            }
        }
    }
    Specimen {
        caption: "side sheet with actions: back arrow"
        Rectangle {
            width: 300
            height: 200
            border.color: Theme.scheme.outlineVariant
            AdaptiveSheetScaffold {
                anchors.fill: parent
                anchors.margins: 1
                title: "TUN"
                sheetType: AdaptiveSheetScaffold.SideSheet
                actions: [
                    MinFilledButton {
                        text: "Save"
                    }
                ]
            }
        }
    }
    Specimen {
        caption: "page"
        Rectangle {
            width: 300
            height: 200
            border.color: Theme.scheme.outlineVariant
            AdaptiveSheetScaffold {
                anchors.fill: parent
                anchors.margins: 1
                title: "Profile"
                sheetType: AdaptiveSheetScaffold.Page
            }
        }
    }
    Specimen {
        caption: "bottom sheet: handle, centred title"
        Rectangle {
            width: 300
            height: bottomForm.height + 2
            color: Theme.scheme.surfaceContainerLow
            AdaptiveSheetScaffold {
                id: bottomForm
                x: 1
                y: 1
                width: parent.width - 2
                title: "Group"
                sheetType: AdaptiveSheetScaffold.BottomSheet
                ListItem {
                    width: parent.width
                    title: "Select"
                }
            }
        }
    }

    OverlayHost {
        id: host
        backdrop: root
    }
    Component {
        id: details
        AdaptiveSheetScaffold {
            id: sheet
            property bool withAction: false
            title: "Connection details"
            actions: sheet.withAction ? [done] : []
            MinFilledButton {
                id: done
                visible: sheet.withAction
                text: "Done"
                onClicked: sheet.done(true)
            }
            Column {
                width: parent.width
                ListItem {
                    width: parent.width
                    title: "Host"
                    subtitle: "example.com:443"
                }
                ListItem {
                    width: parent.width
                    title: "Rule"
                    subtitle: "DOMAIN-SUFFIX,example.com"
                }
            }
        }
    }
}
