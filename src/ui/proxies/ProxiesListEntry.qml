import QtQuick
import Nelmo

// One entry of the list style, drawn by its kind at the height the list gives it: a group header, a
// gap, a region sub-header or a row of cards. The list makes entries over for others as they scroll in,
// mostly rows of cards and gaps in turn: a row of cards, once made, stays (hidden, on its last members)
// while its entry stands for another kind, so that turning back into a row only rebinds the cards. While
// an entry is made over, its cards show their new members' delays at once instead of fading to them.
Item {
    id: root

    required property string kind
    required property string groupName
    required property string regionKey
    required property rowSlice slice
    required property string groupType
    required property string groupIcon
    required property string testUrl
    required property string selectedName
    required property bool unfolded

    // The list sets an entry's roles one by one: the kind may still be that of the entry before while
    // the run is already none.
    readonly property bool isCards: root.kind === "cards" && root.slice.count > 0
    property bool recycling: false
    property bool pooled: false

    signal foldRequested(string groupName)
    signal scrollToSelectedRequested(string groupName)

    ListView.onPooled: {
        root.recycling = true
        root.pooled = true
    }
    // The cards catch up on the delays they missed in the pool while they still show them at once.
    ListView.onReused: {
        root.pooled = false
        root.recycling = false
    }

    ProxyCardsRow {
        id: cardsRow
        width: root.width
        height: root.height
        visible: root.isCards
        recycling: root.recycling
        pooled: root.pooled
    }
    // The row keeps its last members while the entry is of another kind.
    Binding {
        target: cardsRow
        property: "groupName"
        value: root.groupName
        when: root.isCards
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: cardsRow
        property: "groupType"
        value: root.groupType
        when: root.isCards
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: cardsRow
        property: "testUrl"
        value: root.testUrl
        when: root.isCards
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: cardsRow
        property: "slice"
        value: root.slice
        when: root.isCards
        restoreMode: Binding.RestoreNone
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.kind === "header" ? header : root.kind === "region" ? region : null
    }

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
}
