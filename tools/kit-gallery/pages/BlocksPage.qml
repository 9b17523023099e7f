import QtQuick
import Nelmo
import KitGallery

// The small pieces: buttons in their states, the empty state, the quota bar, the expand arrow, the
// floating layout and the back block.
GalleryPage {
    id: root

    Specimen {
        caption: "icon buttons: default, pressed, disabled, compact"
        Row {
            spacing: Theme.space.medium
            IconButton {
                iconName: "search"
                text: "Search"
            }
            IconButton {
                iconName: "search"
                text: "Search"
                down: true
            }
            IconButton {
                iconName: "search"
                text: "Search"
                enabled: false
            }
            MinIconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "more_vert"
                text: "More"
            }
        }
    }
    Specimen {
        caption: "filled buttons: default, pressed, disabled, compact"
        Row {
            spacing: Theme.space.medium
            FilledButton {
                text: "Confirm"
            }
            FilledButton {
                text: "Confirm"
                down: true
            }
            FilledButton {
                text: "Confirm"
                enabled: false
            }
            MinFilledButton {
                anchors.verticalCenter: parent.verticalCenter
                text: "Update"
            }
        }
    }
    Specimen {
        caption: "empty state"
        Rectangle {
            width: 260
            height: 160
            color: Theme.scheme.surfaceDim
            NullStatus {
                anchors.fill: parent
                label: qsTrId("noData")
            }
        }
    }
    Specimen {
        caption: "quota: part used, over the total, long term, no total"
        Column {
            width: 260
            spacing: Theme.space.medium
            SubscriptionInfoView {
                width: parent.width
                upload: 1.2 * 1024 * 1024 * 1024
                download: 20.5 * 1024 * 1024 * 1024
                total: 100 * 1024 * 1024 * 1024
                expire: 1767139200
            }
            SubscriptionInfoView {
                width: parent.width
                upload: 60 * 1024 * 1024 * 1024
                download: 50 * 1024 * 1024 * 1024
                total: 100 * 1024 * 1024 * 1024
                expire: 1767139200
            }
            SubscriptionInfoView {
                width: parent.width
                download: 512 * 1024 * 1024
                total: 10 * 1024 * 1024 * 1024
            }
            SubscriptionInfoView {
                width: parent.width
                total: 0
            }
        }
    }
    Specimen {
        caption: "floating layout"
        FloatLayout {
            width: 260
            height: 140
            Rectangle {
                anchors.fill: parent
                color: Theme.scheme.surfaceContainerLow
                Text {
                    anchors.centerIn: parent
                    text: "form"
                    font: Theme.textTheme.bodyMedium.font
                }
            }
            floating: Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: Theme.radius.largeIncreased
                color: Theme.scheme.primary
                KitIcon {
                    anchors.centerIn: parent
                    name: "save"
                    color: Theme.scheme.onPrimary
                }
            }
        }
    }
    Specimen {
        caption: "back block (count " + BackBlocks.count + ")"
        SystemBackBlock {
            width: 200
            height: 20
            Text {
                text: BackBlocks.blocked ? "back is blocked" : "back is free"
                font: Theme.textTheme.bodyMedium.font
            }
        }
    }
}
