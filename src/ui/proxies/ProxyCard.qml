import QtQuick
import Nelmo

// A member in the list style's grid: its name, its description or type, and its last delay (a bolt to
// test it, a spinner while testing, "Timeout" or the milliseconds in the colour of their band), marked
// while it is the group's selection. In groups whose member the core chooses, a badge marks the member
// the user pinned. Tapping the card selects the member; tapping the delay tests it again.
CommonCard {
    id: root

    required property string groupName
    required property string groupType
    required property string testUrl
    required property string name
    required property string type
    required property string description
    required property var delay
    required property string delayText
    required property int delayBand
    required property bool pinned
    required selected
    // Shown for another member: its delay appears without fading.
    property bool recycling: false

    readonly property string cardType: ProxiesScreen.cardType
    readonly property bool expanded: root.cardType === "expand"
    readonly property bool computedSelected: root.groupType === "URLTest" || root.groupType === "Fallback"
    // What the delay shows: the test button, the spinner or the text. Only a change of it fades through;
    // a new text is written into the shown one.
    readonly property string delayKind: root.delay === undefined ? "none" : root.delay === 0 ? "running"
                                                                                            : "text"
    readonly property real sidePadding: Theme.space.large
    readonly property real nameGap: 8
    readonly property real descriptionGap: 6
    readonly property real badgeInset: 8
    readonly property real badgePadding: Theme.space.xSmall
    readonly property color failedColor: Theme.palette.delayFailed
    readonly property color fastColor: Theme.palette.delayFast
    readonly property color slowColor: Theme.palette.delaySlow
    // The bands of delayBand: none, failed, fast, slow.
    readonly property var bandColors: ["transparent", root.failedColor, root.fastColor, root.slowColor]

    objectName: "proxyCard"
    type: CommonCard.Plain
    text: root.name
    Accessible.description: root.delayText
    onClicked: ProxiesScreen.selectProxy(root.groupName, root.name)

    Column {
        x: root.sidePadding
        width: parent.width - 2 * root.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Item {
            width: parent.width
            height: Theme.measure.bodyMediumHeight * (root.cardType === "min" ? 1 : 2)

            EmojiText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.name
                maxLines: root.cardType === "min" ? 1 : 2
                font: Theme.textTheme.bodyMedium.font
                color: root.contentColor
            }
        }
        Item {
            width: 1
            height: root.nameGap
        }
        EmojiText {
            visible: root.expanded
            width: parent.width
            height: visible ? Theme.measure.bodySmallHeight : 0
            // Laid out only while shown.
            text: root.expanded ? root.description : ""
            maxLines: 1
            font: Theme.textTheme.bodySmall.font
            color: Theme.opacity80(root.contentColor)
        }
        Item {
            visible: root.expanded
            width: 1
            height: root.descriptionGap
        }
        Item {
            width: parent.width
            height: root.expanded ? Theme.measure.labelSmallHeight : Theme.measure.bodySmallHeight

            TooltipText {
                visible: !root.expanded
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - delayBox.width - root.nameGap
                text: root.type
                font: Theme.textTheme.bodySmall.font
                color: Theme.opacity80(root.contentColor)
            }
            FadeThroughBox {
                id: delayBox
                objectName: "cardDelay"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: root.expanded ? undefined : parent.right
                width: root.expanded ? parent.width : implicitWidth
                height: Theme.measure.labelSmallHeight
                alignment: root.expanded ? Qt.AlignLeft | Qt.AlignVCenter : Qt.AlignRight | Qt.AlignVCenter
                value: root.delayKind
                delegate: delayView

                Binding on duration {
                    when: root.recycling
                    value: 0
                }
            }
        }
    }

    Loader {
        active: root.computedSelected && root.pinned
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: root.badgeInset
        sourceComponent: Rectangle {
            objectName: "pinnedBadge"
            width: badge.width + 2 * root.badgePadding
            height: width
            radius: width / 2
            color: Theme.scheme.secondaryContainer

            SelectIcon {
                id: badge
                anchors.centerIn: parent
            }
        }
    }

    // Each new kind of delay makes a child of the fade-through box, which makes only what its kind shows.
    Component {
        id: delayView

        Loader {
            required property var value

            sourceComponent: value === "none" ? testButton : value === "running" ? spinner : label
        }
    }
    Component {
        id: testButton

        IconButton {
            width: Theme.measure.labelSmallHeight
            height: Theme.measure.labelSmallHeight
            padding: 0
            iconName: "bolt"
            iconSize: Theme.measure.labelSmallHeight
            iconColor: root.contentColor
            text: qsTrId("delayTest")
            onClicked: ProxiesScreen.testProxy(root.name, root.testUrl)
        }
    }
    Component {
        id: spinner

        DelaySpinner {
            width: Theme.measure.labelSmallHeight
            height: Theme.measure.labelSmallHeight
        }
    }
    Component {
        id: label

        DelayRetestLabel {
            height: Theme.measure.labelSmallHeight
            text: root.delayText
            labelFont: Theme.textTheme.labelSmall.font
            labelColor: root.bandColors[root.delayBand]
            onClicked: ProxiesScreen.testProxy(root.name, root.testUrl)
        }
    }
}
