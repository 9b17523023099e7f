pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The requests page: every connection the core reported opening, newest on top, followed at most once
// per 300 ms, searched and narrowed by chain or process chips.
CommonScaffold {
    id: root

    readonly property RequestsViewModel requests: RequestsViewModel {
        keywords: root.scaffoldKeywords
        query: root.searchText
    }
    property var scaffoldKeywords: []
    property string searchText: ""

    title: qsTrId("requests")
    searchEnabled: true
    autoAddSearch: true
    scrollTarget: followed.view
    floatingActionButton: FollowNewestButton {
        model: root.requests
    }
    onSearch: text => root.searchText = text
    onKeywordsUpdated: keywords => root.scaffoldKeywords = keywords

    FollowedList {
        id: followed

        anchors.fill: parent
        model: root.requests
        listName: qsTrId("requests")
        emptyText: qsTrId("noRequestsYet")
        delegate: TrackerInfoItem {
            detailsTitle: qsTrId("requestDetails")
            onKeywordChosen: keyword => root.addKeyword(keyword)
        }
    }
}
