import QtQuick
import Nelmo

// The bar of group tabs: scrollable, tabs from the start, the chosen one bold over an indicator line, a
// thin divider below. When the tabs do not fit, a more button over the bar's end (on a fade from the
// surface colour) opens the list of all groups in a sheet.
Item {
    id: root

    required property GroupTabsModel tabs

    readonly property real barHeight: 48
    readonly property real tabPadding: Theme.space.xLarge
    readonly property real indicatorHeight: 3
    readonly property real fadeWidth: 48
    readonly property bool overflowing: strip.contentWidth > strip.width

    implicitHeight: root.barHeight

    ListView {
        id: strip
        objectName: "tabStrip"
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.tabs
        currentIndex: root.tabs.currentIndex
        highlightFollowsCurrentItem: true
        highlightMoveDuration: Theme.motion.short4
        highlightResizeDuration: Theme.motion.short4
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTrId("proxyGroup")
        // One Tab stop; the arrows choose the tab before or after the chosen one.
        activeFocusOnTab: true
        keyNavigationEnabled: false
        Keys.onLeftPressed: root.tabs.select(Math.max(0, strip.currentIndex - 1))
        Keys.onRightPressed: root.tabs.select(Math.min(strip.count - 1, strip.currentIndex + 1))

        highlight: Item {
            Rectangle {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * root.tabPadding
                height: root.indicatorHeight
                radius: root.indicatorHeight / 2
                color: Theme.scheme.primary
            }
        }
        delegate: MouseArea {
            id: tab

            required property string name
            required property int index
            readonly property bool chosen: ListView.isCurrentItem

            objectName: "groupTab"
            width: label.implicitWidth + 2 * root.tabPadding
            height: strip.height
            cursorShape: Qt.PointingHandCursor
            Accessible.role: Accessible.PageTab
            Accessible.name: tab.name
            Accessible.selected: tab.chosen
            Accessible.onPressAction: root.tabs.select(tab.index)
            onClicked: root.tabs.select(tab.index)

            EmojiText {
                id: label
                anchors.centerIn: parent
                text: tab.name
                maxLines: 1
                font: tab.chosen ? Theme.textTheme.titleSmall.toBold().font : Theme.textTheme.titleSmall.font
                color: tab.chosen ? Theme.scheme.primary : Theme.scheme.onSurfaceVariant
                width: implicitWidth
                height: implicitHeight
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.scheme.outlineVariant
    }
    Rectangle {
        anchors.right: parent.right
        width: root.fadeWidth + more.width
        height: parent.height - 1
        visible: root.overflowing
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Theme.opacity0(Theme.scheme.surface)
            }
            GradientStop {
                position: root.fadeWidth / (root.fadeWidth + more.width)
                color: Theme.scheme.surface
            }
        }

        IconButton {
            id: more
            objectName: "moreGroups"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: ProxiesScreen.mobile ? "expand_more" : "chevron_right"
            text: qsTrId("proxyGroup")
            onClicked: Overlays.host.showSheet(groupSheet, {}, () => {})
        }
    }

    Component {
        id: groupSheet
        GroupChoiceSheet {
            tabs: root.tabs
        }
    }
}
