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
    readonly property real rowHeight: Theme.measure.titleMediumHeight + 4 + Theme.measure.bodyMediumHeight
    readonly property real innerHorizontalPadding: 16
    readonly property real innerVerticalPadding: 12
    readonly property real iconRadius: 12
    readonly property real iconGap: 16

    signal foldRequested(string groupName)
    signal scrollToSelectedRequested(string groupName)

    objectName: "groupHeader"
    type: CommonCard.Filled
    radius: Theme.measure.ap(18)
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
                size: root.rowHeight - Theme.measure.ap(12)
            }
        }
        CommonTargetIcon {
            visible: root.iconStyle === "icon"
            Layout.rightMargin: root.iconGap
            src: root.groupIcon
            size: root.rowHeight - 8
        }
        Column {
            Layout.fillWidth: true
            spacing: 4

            EmojiText {
                width: parent.width
                text: root.groupName
                maxLines: 1
                font: Theme.textTheme.titleMedium.font
                color: Theme.scheme.onSurface
            }
            Text {
                width: parent.width
                text: root.selectedName !== "" ? root.groupType + " · " + root.selectedName : root.groupType
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textTheme.bodyMedium.toLight().font
                color: Theme.textTheme.bodyMedium.toLight().color
                Accessible.ignored: true
            }
        }
        IconButton {
            visible: root.unfolded
            iconName: "adjust"
            iconSize: 19
            text: qsTrId("proxyGroup")
            onClicked: root.scrollToSelectedRequested(root.groupName)
        }
        IconButton {
            objectName: "groupTest"
            visible: root.unfolded
            Layout.leftMargin: 2
            iconName: "network_ping"
            iconSize: 20
            text: qsTrId("delayTest")
            onClicked: ProxiesScreen.testGroup(root.groupName)
        }
        IconButton {
            objectName: "foldButton"
            Layout.leftMargin: 6
            iconName: root.unfolded ? "expand_less" : "expand_more"
            iconSize: 24
            padding: 2
            text: root.groupName
            onClicked: root.foldRequested(root.groupName)
            background: Rectangle {
                radius: height / 2
                color: Theme.scheme.secondaryContainer
            }
        }
    }
}
