import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// Rows by behaviour and state, section helpers, and the selectable and grouped rows.
GalleryPage {
    id: root

    property bool autoLaunch: true
    property string mode: "rule"
    property var bypass: ["localhost", "*.local"]

    Specimen {
        caption: "plain, subtitle, leading and trailing, disabled, long text"
        Column {
            width: 360
            ListItem {
                width: parent.width
                title: "Plain row"
            }
            ListItem {
                width: parent.width
                title: "With a subtitle"
                subtitle: "A second line in the variant colour"
                leading: KitIcon {
                    name: "dns"
                }
                trailing: KitIcon {
                    name: "chevron_right"
                }
            }
            ListItem {
                width: parent.width
                enabled: false
                opacity: 0.38
                title: "Disabled row"
            }
            ListItem {
                width: parent.width
                title: "A title long enough to wrap onto a second line of the row without being cut"
            }
        }
    }
    Specimen {
        caption: "switch, radio, options, input and open rows"
        Column {
            width: 360
            SwitchListItem {
                width: parent.width
                title: "Auto launch"
                checked: root.autoLaunch
                onToggled: value => root.autoLaunch = value
            }
            RadioListItem {
                width: parent.width
                title: "Rule"
                checked: root.mode === "rule"
                onTapped: root.mode = "rule"
            }
            RadioListItem {
                width: parent.width
                title: "Global"
                checked: root.mode === "global"
                onTapped: root.mode = "global"
            }
            OptionsListItem {
                width: parent.width
                title: "Mode"
                subtitle: root.mode
                options: ["rule", "global", "direct"]
                value: root.mode
                onChanged: option => {
                    if (option !== undefined) {
                        root.mode = option
                    }
                }
            }
            OpenListItem {
                width: parent.width
                title: "Bypass domains"
                subtitle: root.bypass.join(", ")
                page: Component {
                    ListInputPage {
                        title: "Bypass domains"
                        items: root.bypass
                    }
                }
                onChanged: result => {
                    if (result !== undefined) {
                        root.bypass = result
                    }
                }
            }
        }
    }
    Specimen {
        caption: "section"
        Column {
            width: 360
            spacing: Theme.space.medium
            ListSection {
                title: "General"
                ListItem {
                    width: parent.width
                    title: "First"
                }
                ListItem {
                    width: parent.width
                    title: "Second"
                }
            }
        }
    }
    Specimen {
        caption: "selectable rows: plain, selected"
        Column {
            width: 360
            CommonSelectedListItem {
                width: parent.width
                title: "rule.js"
            }
            CommonSelectedListItem {
                width: parent.width
                title: "override.js"
                isSelected: true
            }
        }
    }
    Specimen {
        caption: "grouped rows: single, first, middle, selected, last, lifted copy"
        Column {
            width: 360
            spacing: Theme.space.large
            CommonInputListItem {
                width: parent.width
                title: "Only row"
                isFirst: true
                isLast: true
            }
            Column {
                width: parent.width
                CommonInputListItem {
                    width: parent.width
                    title: "First"
                    subtitle: "Subscription"
                    isFirst: true
                }
                CommonSelectedInputListItem {
                    width: parent.width
                    title: "Middle"
                }
                CommonSelectedInputListItem {
                    width: parent.width
                    title: "Selected"
                    isSelected: true
                    isSelecting: true
                }
                CommonInputListItem {
                    width: parent.width
                    title: "Last"
                    isLast: true
                }
            }
            CommonSelectedInputListItem {
                width: parent.width
                title: "Lifted while dragged"
                isDecorator: true
                scale: 1.02
            }
        }
    }

    OverlayHost {
        backdrop: root
    }
}
