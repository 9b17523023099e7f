import QtQuick
import QtQuick.Layouts
import Nelmo

// A group's header in the list style: its icon, name, type and selected member; while unfolded, buttons
// to scroll to the selection and to test the group; the fold button. Tapping the header folds or
// unfolds the group.
CommonCard {
    id: root

    required property string groupName
    required property string groupType
    required property string groupIcon
    required property string selectedName
    required property bool unfolded

    readonly property string iconStyle: ProxiesScreen.iconStyle
    readonly property real rowHeight: Theme.measure.titleMediumHeight + root.titleGap + Theme.measure.bodyMediumHeight
    readonly property real innerHorizontalPadding: Theme.space.xLarge
    readonly property real innerVerticalPadding: Theme.space.large
    readonly property real iconRadius: Theme.radius.medium
    readonly property real iconGap: 16
    readonly property real cardRadius: Theme.radius.card
    readonly property real iconInset: 12
    readonly property real bareIconInset: 8
    readonly property real adjustIconSize: 19
    readonly property real testIconSize: 20
    readonly property real foldIconSize: 24
    readonly property real buttonGap: 2
    readonly property real trailingGap: 6
    readonly property real titleGap: 4

    signal foldRequested(string groupName)
    signal scrollToSelectedRequested(string groupName)

    objectName: "groupHeader"
    type: CommonCard.Filled
    radius: Theme.measure.ap(root.cardRadius)
    text: root.groupName
    Accessible.description: root.selectedName
    onClicked: root.foldRequested(root.groupName)

    RowLayout {
        x: root.innerHorizontalPadding
        y: root.innerVerticalPadding
        width: parent.width - 2 * root.innerHorizontalPadding
        height: root.rowHeight
        spacing: 0

        Rectangle {
            visible: root.iconStyle === "standard"
            Layout.preferredWidth: root.rowHeight
            Layout.preferredHeight: root.rowHeight
            Layout.rightMargin: root.iconGap
            radius: root.iconRadius
            color: Theme.scheme.secondaryContainer

            CommonTargetIcon {
                anchors.centerIn: parent
                src: root.groupIcon
                size: root.rowHeight - Theme.measure.ap(root.iconInset)
            }
        }
        CommonTargetIcon {
            visible: root.iconStyle === "icon"
            Layout.rightMargin: root.iconGap
            src: root.groupIcon
            size: root.rowHeight - root.bareIconInset
        }
        Column {
            Layout.fillWidth: true
            spacing: root.titleGap

            EmojiText {
                width: parent.width
                text: root.groupName
                maxLines: 1
                font: Theme.textTheme.titleMedium.font
                color: Theme.scheme.onSurface
            }
            // The selection's name mostly starts with a flag: drawn as the title is, not decoded at each
            // layout as a text in the emoji font would be.
            EmojiText {
                width: parent.width
                text: root.selectedName !== "" ? root.groupType + " · " + root.selectedName : root.groupType
                maxLines: 1
                font: Theme.textTheme.bodyMedium.toLight().font
                color: Theme.textTheme.bodyMedium.toLight().color
                Accessible.ignored: true
            }
        }
        IconButton {
            visible: root.unfolded
            iconName: "adjust"
            iconSize: root.adjustIconSize
            text: qsTrId("proxyGroup")
            onClicked: root.scrollToSelectedRequested(root.groupName)
        }
        IconButton {
            objectName: "groupTest"
            visible: root.unfolded
            Layout.leftMargin: root.buttonGap
            iconName: "network_ping"
            iconSize: root.testIconSize
            text: qsTrId("delayTest")
            onClicked: ProxiesScreen.testGroup(root.groupName)
        }
        IconButton {
            objectName: "foldButton"
            Layout.leftMargin: root.trailingGap
            iconName: root.unfolded ? "expand_less" : "expand_more"
            iconSize: root.foldIconSize
            padding: root.buttonGap
            text: root.groupName
            onClicked: root.foldRequested(root.groupName)
            background: Rectangle {
                radius: height / 2
                color: Theme.scheme.secondaryContainer
            }
        }
    }
}
