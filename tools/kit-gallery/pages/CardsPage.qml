import QtQuick
import Nelmo
import KitGallery

// Cards by type and selection, pressed (the outline a plain card shows on hover, focus and press), without
// an action, with a header; the text card, the header with actions, chips, check boxes, the select badge.
GalleryPage {
    id: root

    Repeater {
        model: [
            { caption: "plain", type: CommonCard.Plain, selected: false, down: false, pressable: true },
            { caption: "plain, pressed", type: CommonCard.Plain, selected: false, down: true, pressable: true },
            { caption: "plain, selected", type: CommonCard.Plain, selected: true, down: false, pressable: true },
            { caption: "plain, selected, pressed", type: CommonCard.Plain, selected: true, down: true, pressable: true },
            { caption: "filled", type: CommonCard.Filled, selected: false, down: false, pressable: true },
            { caption: "filled, selected", type: CommonCard.Filled, selected: true, down: false, pressable: true },
            { caption: "plain, no action", type: CommonCard.Plain, selected: false, down: false, pressable: false }
        ]
        Specimen {
            required property var modelData
            caption: modelData.caption
            CommonCard {
                id: card
                width: 180
                height: 72
                type: parent.parent.modelData.type
                selected: parent.parent.modelData.selected
                down: parent.parent.modelData.down
                pressable: parent.parent.modelData.pressable
                text: parent.parent.modelData.caption
                Text {
                    anchors.centerIn: parent
                    text: "Tokyo 02"
                    font: Theme.textTheme.bodyMedium.font
                    color: card.contentColor
                }
            }
        }
    }
    Specimen {
        caption: "with a header, entering"
        CommonCard {
            id: headed
            width: 220
            height: 110
            label: "Traffic usage"
            iconName: "data_usage"
            enterAnimated: true
            Text {
                x: 16
                text: "1.2GB"
                font: Theme.textTheme.headlineSmall.font
                color: headed.contentColor
            }
        }
    }
    Specimen {
        caption: "header with actions, long label"
        Rectangle {
            width: 260
            height: header.implicitHeight
            radius: Theme.radius.medium
            color: Theme.scheme.surfaceContainerLow
            InfoHeader {
                id: header
                width: parent.width
                label: "A server group whose name does not fit"
                iconName: "dns"
                actions: [
                    MinIconButton {
                        iconName: "network_check"
                        text: "Delay Test"
                    },
                    MinIconButton {
                        iconName: "more_vert"
                        text: "More"
                    }
                ]
            }
        }
    }
    Specimen {
        caption: "text card: default, selected"
        Column {
            spacing: Theme.space.medium
            SettingTextCard {
                width: 200
                cardText: "Sort by delay"
            }
            SettingTextCard {
                width: 200
                cardText: "Sort by name"
                selected: true
            }
        }
    }
    Specimen {
        caption: "chips: action, pressed, with avatar, delete, long"
        Flow {
            width: 300
            spacing: Theme.space.medium
            CommonChip {
                label: "DIRECT"
            }
            CommonChip {
                label: "Pressed"
                down: true
            }
            CommonChip {
                label: "Rule"
                avatar: "rule"
            }
            CommonChip {
                type: CommonChip.Delete
                label: "example.com"
            }
            CommonChip {
                type: CommonChip.Delete
                label: "a rather long keyword chip text"
            }
        }
    }
    Specimen {
        caption: "check box: clear, set, disabled; select badge"
        Row {
            spacing: Theme.space.medium
            CommonCheckBox {
                text: "clear"
            }
            CommonCheckBox {
                text: "set"
                checked: true
            }
            CommonCheckBox {
                text: "disabled"
                checked: true
                enabled: false
            }
            SelectIcon {
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
