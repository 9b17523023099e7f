import QtQuick
import Nelmo

// The proxies screen: an inline search over the groups, the tab or list style as the setting says, and
// in the tab style the floating delay test of the current group while the mode has groups. Leaving the
// screen clears the search.
CommonScaffold {
    id: root

    objectName: "proxiesView"
    title: qsTrId("proxies")
    searchEnabled: true
    inlineSearch: true
    inlineHint: qsTrId("proxiesSearchHint")
    isLoading: ProxiesScreen.loading
    backAction: ProxiesScreen.mobile ? () => ProxiesScreen.showDashboard() : null
    floatingActionButton: ProxiesScreen.tabStyle && ProxiesScreen.hasCurrentGroups ? testButton : null

    onSearch: text => ProxiesScreen.search(text)
    Component.onCompleted: ProxiesScreen.viewOpened()
    Component.onDestruction: ProxiesScreen.viewClosed()

    Connections {
        target: ProxiesScreen

        function onShownChanged() {
            if (!ProxiesScreen.shown)
                root.handleExitSearching()
        }
    }

    Loader {
        objectName: "proxiesBody"
        anchors.fill: parent
        sourceComponent: ProxiesScreen.tabStyle ? tabView : listView
    }

    DelayTestButton {
        id: testButton
        objectName: "currentGroupTest"
        // Declared here, it stands in the body unless the scaffold holds it.
        visible: root.floatingActionButton === testButton
        running: ProxiesScreen.currentGroupTesting
        onTriggered: ProxiesScreen.testCurrentGroup()
    }

    Component {
        id: tabView
        ProxiesTabView {}
    }
    Component {
        id: listView
        ProxiesListView {}
    }
}
