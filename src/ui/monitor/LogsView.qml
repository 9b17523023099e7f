pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The log page: the application's and the core's log lines, newest on top, followed at most once per
// 300 ms, searched by text and narrowed by level chips, and exported whole to a file.
CommonScaffold {
    id: root

    readonly property LogsViewModel logs: LogsViewModel {
        keywords: root.scaffoldKeywords
        query: root.searchText
    }
    property var scaffoldKeywords: []
    property string searchText: ""

    title: qsTrId("logs")
    searchEnabled: true
    autoAddSearch: true
    scrollTarget: followed.view
    actions: [
        IconButton {
            objectName: "exportButton"
            iconName: "save_as"
            text: qsTrId("exportLogs")
            onClicked: Monitoring.exportLogs()
        }
    ]
    floatingActionButton: FollowNewestButton {
        model: root.logs
    }
    onSearch: text => root.searchText = text
    onKeywordsUpdated: keywords => root.scaffoldKeywords = keywords

    // Measures the rows' level chips once, for every row.
    CommonChip {
        id: chipSample

        visible: false
        label: ""
    }
    FollowedList {
        id: followed

        anchors.fill: parent
        model: root.logs
        listName: qsTrId("logs")
        emptyText: qsTrId("noLogsYet")
        delegate: LogItem {
            chipHeight: chipSample.implicitHeight
            onKeywordChosen: keyword => root.addKeyword(keyword)
        }
    }
}
