import QtQuick
import QtQuick.Controls
import Nelmo

// The tab style: a scrollable bar with one tab per shown group (none for a single group) over the
// groups' pages, which keep to the chosen tab and choose it when swiped to. Without groups, the
// placeholder.
Item {
    id: root

    readonly property GroupTabsModel tabs: ProxiesScreen.tabs

    ProxyGroupTabBar {
        id: bar
        objectName: "groupTabBar"
        width: parent.width
        visible: root.tabs.count > 1
        height: visible ? implicitHeight : 0
        tabs: root.tabs
    }

    ListView {
        id: pages
        objectName: "groupPages"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.tabs.count > 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: Theme.motion.medium1
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Pages as wide as a view without a width yet would all be made at once.
        model: pages.width > 0 ? root.tabs : null
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTrId("proxyGroup")

        // The chosen tab is the model's; a swipe chooses the tab it ends on. A tab far from the shown
        // one is reached from its neighbour: sliding across every page between would make each of them.
        function showChosenTab() {
            const chosen = root.tabs.currentIndex
            if (chosen >= 0 && Math.abs(chosen - pages.currentIndex) > 1)
                pages.positionViewAtIndex(chosen > pages.currentIndex ? chosen - 1 : chosen + 1,
                                          ListView.Beginning)
            pages.currentIndex = chosen
        }
        onMovementEnded: root.tabs.select(pages.indexAt(pages.contentX + pages.width / 2, 0))
        Component.onCompleted: pages.showChosenTab()
        onModelChanged: pages.showChosenTab()

        Connections {
            target: root.tabs

            function onCurrentIndexChanged() {
                pages.showChosenTab()
            }
        }

        delegate: ProxyGroupView {
            required property string name

            width: pages.width
            height: pages.height
            groupName: name
            // Pages made beside the shown one stay hidden until a swipe brings them in: their rows are no
            // Tab stops and not read out.
            visible: x + width > pages.contentX && x < pages.contentX + pages.width
        }
    }

    NoGroupsPlaceholder {
        anchors.fill: parent
        visible: root.tabs.count === 0
    }
}
