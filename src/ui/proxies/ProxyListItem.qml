import QtQuick
import Nelmo

// A member of a group page: its flag (or initial), the country and city read from its name, its last
// delay and a check while it is the group's selection (a spinner while the core switches to it).
// Tapping the row selects the member; tapping the delay tests it again.
KitButton {
    id: root

    required property string groupName
    required property string name
    required property string type
    required property var delay
    required property string delayText
    required property bool selected
    required property string rowTitle
    required property string rowSubtitle
    required property string avatarFlag
    required property string avatarInitial
    property string testUrl: ""

    readonly property real rowSidePadding: 14
    readonly property real rowVerticalPadding: 13
    readonly property real avatarSize: 22
    readonly property real flagSize: 22
    readonly property real initialSize: 15
    readonly property real titleSize: 14
    readonly property real subtitleSize: 12
    readonly property real delaySize: 12
    readonly property real markSize: 22
    readonly property real checkSize: 15
    readonly property real boltSize: 18
    readonly property real spinnerSize: 16
    readonly property real trailingGap: 10
    readonly property real rowRadius: Theme.radius.medium
    readonly property int tintDuration: Theme.motion.short4
    readonly property color selectedTint: Theme.palette.page
    readonly property color quietColor: Theme.palette.quiet
    readonly property color greenColor: Theme.palette.delayMeasured
    // 14 % of the green behind the check.
    readonly property int checkTintAlpha: 36
    readonly property bool switching: ProxiesScreen.switchingGroup === root.groupName
                                      && ProxiesScreen.switchingProxy === root.name

    objectName: "proxyRow"
    implicitHeight: content.implicitHeight + 2 * root.rowVerticalPadding
    padding: 0
    hoverEnabled: true
    text: root.name
    Accessible.role: Accessible.Button
    Accessible.name: root.name
    Accessible.description: root.delayText
    Accessible.selected: root.selected
    onClicked: ProxiesScreen.selectProxy(root.groupName, root.name)

    background: Rectangle {
        radius: root.rowRadius
        color: root.selected ? root.selectedTint : Theme.opacity0(root.selectedTint)
        Behavior on color {
            ColorAnimation {
                duration: root.tintDuration
            }
        }
    }
    contentItem: Item {
        Row {
            id: content
            x: root.rowSidePadding
            y: root.rowVerticalPadding
            width: parent.width - 2 * root.rowSidePadding
            spacing: 0

            // Names, their flags and their initials are drawn from the emoji images made once per
            // process: a text in the emoji font decodes each flag's image again for every row a tab shows.
            Item {
                width: root.avatarSize
                height: root.avatarSize
                anchors.verticalCenter: parent.verticalCenter

                EmojiText {
                    id: avatar
                    x: (root.avatarSize - avatar.width) / 2
                    y: (root.avatarSize - avatar.height) / 2
                    text: root.avatarFlag !== "" ? root.avatarFlag : root.avatarInitial
                    font: root.avatarFlag !== "" ? Theme.textTheme.bodyMedium.withSize(root.flagSize).font
                                                 : Theme.textTheme.bodyMedium.withSize(root.initialSize).toBold().font
                    color: Theme.scheme.onSurface
                    Accessible.ignored: true
                }
            }
            Item {
                width: root.rowSidePadding
                height: 1
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                width: content.width - x - delay.width - mark.width - 2 * root.trailingGap
                spacing: Theme.space.xxSmall

                EmojiText {
                    width: texts.width
                    text: root.rowTitle
                    maxLines: 1
                    font: Theme.textTheme.bodyMedium.withSize(root.titleSize).toBold().font
                    color: Theme.scheme.onSurface
                    Accessible.ignored: true
                }
                Text {
                    width: parent.width
                    text: root.rowSubtitle
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.textTheme.bodySmall.withSize(root.subtitleSize).font
                    color: Theme.scheme.onSurfaceVariant
                    Accessible.ignored: true
                }
            }
            Item {
                width: root.trailingGap
                height: 1
            }
            Item {
                id: delay
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(root.boltSize, delayLabel.implicitWidth)
                height: root.markSize

                DelaySpinner {
                    anchors.centerIn: parent
                    width: root.spinnerSize
                    height: root.spinnerSize
                    visible: root.delay === 0
                }
                IconButton {
                    anchors.centerIn: parent
                    visible: root.delay === undefined
                    iconName: "bolt"
                    iconSize: root.boltSize
                    iconColor: root.quietColor
                    padding: 0
                    implicitWidth: root.boltSize
                    implicitHeight: root.boltSize
                    text: qsTrId("delayTest")
                    onClicked: ProxiesScreen.testProxy(root.name, root.testUrl)
                }
                DelayRetestLabel {
                    id: delayLabel
                    objectName: "rowDelay"
                    anchors.centerIn: parent
                    visible: root.delayText !== ""
                    text: root.delayText
                    labelFont: Theme.textTheme.labelSmall.withSize(root.delaySize).withWeight(Font.DemiBold).font
                    labelColor: root.delay > 0 ? root.greenColor : root.quietColor
                    onClicked: ProxiesScreen.testProxy(root.name, root.testUrl)
                }
            }
            Item {
                width: root.trailingGap
                height: 1
            }
            Item {
                id: mark
                anchors.verticalCenter: parent.verticalCenter
                width: root.markSize
                height: root.markSize

                DelaySpinner {
                    anchors.fill: parent
                    anchors.margins: Theme.space.xxSmall
                    visible: root.switching
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    visible: !root.switching && root.selected
                    color: Theme.withAlpha(root.greenColor, root.checkTintAlpha)

                    KitIcon {
                        anchors.centerIn: parent
                        name: "check"
                        size: root.checkSize
                        color: root.greenColor
                    }
                }
            }
        }
    }
}
