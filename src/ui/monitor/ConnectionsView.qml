pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The connections page: what the core carries now, asked for again a second after each answer while the
// page is shown, searched and narrowed by chain or process chips; one connection or all of them can be
// closed.
CommonScaffold {
    id: root

    readonly property ConnectionsViewModel connections: ConnectionsViewModel {
        keywords: root.scaffoldKeywords
        query: root.searchText
    }
    property var scaffoldKeywords: []
    property string searchText: ""

    title: qsTrId("connections")
    searchEnabled: true
    autoAddSearch: true
    scrollTarget: list
    actions: [
        IconButton {
            objectName: "closeAllButton"
            iconName: "cleaning_services"
            // A sweep sign alone, without a tooltip; the name is for screen readers.
            Accessible.name: qsTrId("closeAllConnections")
            onClicked: root.connections.closeAll()
        }
    ]
    onSearch: text => root.searchText = text
    onKeywordsUpdated: keywords => root.scaffoldKeywords = keywords

    CommonListView {
        id: list

        objectName: "connectionList"
        anchors.fill: parent
        visible: root.connections.count > 0
        model: root.connections
        Accessible.name: qsTrId("connections")
        delegate: TrackerInfoItem {
            detailsTitle: qsTrId("connectionDetails")
            closable: true
            onKeywordChosen: keyword => root.addKeyword(keyword)
            onCloseRequested: trackerId => root.connections.closeConnection(trackerId)
        }
    }
    NullStatus {
        anchors.fill: parent
        visible: root.connections.count === 0
        label: qsTrId("noConnectionsYet")
    }
}
