pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// One rule of the effective routing rules in words: its number, kind, the "Local" badge and its flags;
// what it matches; its policy. While the rules can be changed, a menu edits or deletes it.
Rectangle {
    id: root

    required property int number
    required property string line
    required property string kind
    required property color kindColor
    required property string subject
    required property string policy
    required property string policyIcon
    required property color policyColor
    required property string noResolveChip
    required property string sourceChip
    required property var rule
    // Whether the menu is offered.
    property bool menus: false
    // The "Local" badge's text and fill.
    property color badgeColor: Theme.palette.protectedGreen
    property color badgeFill: Theme.withAlpha(root.badgeColor, 36)

    readonly property real numberSize: 24

    signal editRequested(var rule)
    signal deleteRequested(var rule)

    implicitHeight: content.implicitHeight + 2 * Theme.space.medium
    radius: Theme.radius.medium
    color: Theme.palette.white
    border.width: 1
    border.color: Theme.palette.divider
    Accessible.role: Accessible.ListItem
    Accessible.name: root.line

    Column {
        id: content

        x: Theme.space.medium
        y: Theme.space.medium
        width: root.width - 2 * Theme.space.medium
        spacing: Theme.space.small

        Item {
            width: content.width
            height: Math.max(chips.height, menuBox.height)

            Flow {
                id: chips

                width: parent.width - (menuBox.visible ? menuBox.width : 0)
                spacing: Theme.space.xSmall

                Rectangle {
                    width: root.numberSize
                    height: root.numberSize
                    radius: root.numberSize / 2
                    color: Theme.scheme.secondaryContainer

                    Text {
                        anchors.centerIn: parent
                        text: root.number
                        font: Theme.textTheme.labelMedium.font
                        color: Theme.scheme.onSecondaryContainer
                    }
                }
                RuleTag {
                    text: root.kind
                    textColor: root.kindColor
                }
                RuleTag {
                    text: qsTrId("effectiveRulesLocalRuleBadge")
                    textColor: root.badgeColor
                    fill: root.badgeFill
                }
                RuleTag {
                    visible: root.noResolveChip !== ""
                    text: root.noResolveChip
                    textColor: Theme.scheme.onSurfaceVariant
                }
                RuleTag {
                    visible: root.sourceChip !== ""
                    text: root.sourceChip
                    textColor: Theme.scheme.onSurfaceVariant
                }
            }
            CommonPopupBox {
                id: menuBox

                anchors.right: parent.right
                visible: root.menus
                entries: [
                    PopupMenuEntry {
                        label: qsTrId("editRule")
                        icon: "edit"
                        action: () => root.editRequested(root.rule)
                    },
                    PopupMenuEntry {
                        label: qsTrId("delete")
                        icon: "delete"
                        danger: true
                        action: () => root.deleteRequested(root.rule)
                    }
                ]

                IconButton {
                    objectName: "ruleMenu"
                    iconName: "more_horiz"
                    iconSize: 20
                    text: qsTrId("more")
                    onClicked: menuBox.open(Qt.point(0, menuBox.height + Theme.space.small))
                }
            }
        }
        TextEdit {
            width: content.width
            readOnly: true
            selectByMouse: true
            text: root.subject
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: Theme.textTheme.bodyLarge.font
            color: Theme.scheme.onSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: root.subject
        }
        Row {
            spacing: Theme.space.xSmall

            KitIcon {
                name: root.policyIcon
                size: 18
                color: root.policyColor
            }
            Text {
                text: qsTrId("effectiveRoutingRulesPolicy") + "："
                font: Theme.textTheme.bodyMedium.font
                color: Theme.scheme.onSurfaceVariant
            }
            Text {
                objectName: "policyWords"
                text: root.policy
                font.family: Theme.textTheme.bodyMedium.font.family
                font.pixelSize: Theme.textTheme.bodyMedium.font.pixelSize
                font.bold: true
                color: root.policyColor
            }
        }
    }
}
