import QtQuick
import Nelmo

// One entry of the list style, drawn by its kind at the height the list gives it: a group header, a
// gap, a region sub-header or a row of cards.
Loader {
    id: root

    required property string kind
    required property string groupName
    required property string regionKey
    required property int first
    required property int count
    required property string groupType
    required property string groupIcon
    required property string testUrl
    required property string selectedName
    required property bool unfolded

    signal foldRequested(string groupName)
    signal scrollToSelectedRequested(string groupName)

    sourceComponent: root.kind === "header" ? header : root.kind === "region" ? region
                                                                              : root.kind === "cards" ? cards : null

    Component {
        id: header
        ProxyGroupHeader {
            groupName: root.groupName
            groupType: root.groupType
            groupIcon: root.groupIcon
            selectedName: root.selectedName
            unfolded: root.unfolded
            onFoldRequested: name => root.foldRequested(name)
            onScrollToSelectedRequested: name => root.scrollToSelectedRequested(name)
        }
    }
    Component {
        id: region
        RegionSubHeader {
            regionKey: root.regionKey
        }
    }
    Component {
        id: cards
        ProxyCardsRow {
            groupName: root.groupName
            groupType: root.groupType
            testUrl: root.testUrl
            first: root.first
            count: root.count
        }
    }
}
