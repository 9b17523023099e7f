import QtQuick
import Nelmo

// The list style: every shown group as a foldable header with its members as cards below while
// unfolded, split by region. Every entry's height is known in advance. The header of the group at the
// top stays pinned over the list until the next one pushes it out. Folding keeps the header in view;
// the header's adjust button scrolls to the group's selection. The list returns to where it was.
Item {
    id: root

    readonly property ProxiesListModel entries: ProxiesScreen.list
    readonly property string positionKey: "proxies_list"
    readonly property real padding: Theme.space.xLarge
    readonly property real gapHeight: 8
    readonly property real regionHeight: 40
    // A header's paddings and title gap; a card's paddings, name gap and (expanded) description gap.
    readonly property real headerExtra: 26
    readonly property real cardExtra: 28
    readonly property real descriptionExtra: 6
    readonly property real headerHeight: Theme.measure.titleMediumHeight + Theme.measure.bodyMediumHeight
                                         + root.headerExtra
    readonly property real cardsHeight: {
        const base = 2 * Theme.measure.bodyMediumHeight + Theme.measure.bodySmallHeight + root.cardExtra
        if (ProxiesScreen.cardType === "expand")
            return base + Theme.measure.labelSmallHeight + root.descriptionExtra
        return ProxiesScreen.cardType === "min" ? base - Theme.measure.bodyMediumHeight : base
    }
    readonly property int scrollDuration: Theme.motion.medium2
    // The pinned header: the group's position among the shown ones (-1 for none) and how far it is pushed
    // up.
    property int pinnedGroup: -1
    property int pinnedRow: -1
    property real pinnedPush: 0

    function heightOf(kind: string): real {
        switch (kind) {
        case "header":
            return root.headerHeight
        case "region":
            return root.regionHeight
        case "cards":
            return root.cardsHeight
        default:
            return root.gapHeight
        }
    }
    // How far below the list's top `next` stands, or `room` when it is not made. A function of its own:
    // compiled, reading `y` of an item that may be null reads it as a value type's and crashes, and the
    // comparison with null keeps this one with the interpreter.
    function distanceTo(next: Item, room: real): real {
        return next === null ? room : next.y - entriesView.contentY
    }
    function adjustHeader() {
        const top = entriesView.indexAt(0, Math.max(entriesView.contentY, entriesView.originY))
        const group = top < 0 ? -1 : root.entries.groupIndexAt(top)
        root.pinnedGroup = group
        root.pinnedRow = root.entries.headerRow(group)
        const room = root.headerHeight + root.gapHeight
        const distance = root.distanceTo(entriesView.itemAtIndex(root.entries.headerRow(group + 1)), room)
        root.pinnedPush = distance > 0 && distance < room ? room - distance : 0
    }
    function showGroup(groupName: string) {
        const row = root.entries.headerRow(root.entries.groupIndexOf(groupName))
        if (row >= 0)
            entriesView.positionViewAtIndex(row, ListView.Contain)
    }
    function fold(groupName: string) {
        root.showGroup(groupName)
        ProxiesScreen.toggleFold(groupName)
    }
    function scrollToSelected(groupName: string) {
        const row = root.entries.headerRow(root.entries.groupIndexOf(groupName))
        if (row < 0)
            return
        const from = entriesView.contentY
        entriesView.positionViewAtIndex(row, ListView.Beginning)
        const end = entriesView.originY + entriesView.contentHeight - entriesView.height + entriesView.bottomMargin
        const target = Math.min(entriesView.contentY + root.gapHeight + ProxiesScreen.selectedOffset(groupName), end)
        entriesView.contentY = from
        scroll.to = Math.max(target, entriesView.originY - entriesView.topMargin)
        scroll.restart()
    }

    // The columns follow the width this list has, not the window's: in the split layout it is a column.
    Binding {
        target: ProxiesScreen
        property: "listWidth"
        value: root.width
    }
    ScrollPlaceKeeper {
        view: entriesView
        key: root.positionKey
    }

    CommonListView {
        id: entriesView
        objectName: "proxiesList"
        anchors.fill: parent
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        topMargin: root.padding
        bottomMargin: root.padding
        model: root.entries
        reuseItems: true
        Accessible.name: qsTrId("proxies")

        delegate: ProxiesListEntry {
            id: entry
            width: entriesView.width
            height: root.heightOf(entry.kind)
            onFoldRequested: name => root.fold(name)
            onScrollToSelectedRequested: name => root.scrollToSelected(name)
        }

        onCountChanged: Qt.callLater(root.adjustHeader)
        onContentYChanged: root.adjustHeader()

        NumberAnimation {
            id: scroll
            target: entriesView
            property: "contentY"
            duration: root.scrollDuration
            easing.type: Easing.InQuad
        }
    }

    Rectangle {
        objectName: "pinnedHeader"
        visible: root.pinnedGroup >= 0
        x: 0
        y: -root.pinnedPush
        width: parent.width
        height: root.headerHeight + root.padding + root.gapHeight
        color: Theme.scheme.surface

        Repeater {
            model: RowRange {
                sourceModel: root.entries
                first: root.pinnedRow
                count: root.pinnedRow >= 0 ? 1 : 0
            }

            ProxiesListEntry {
                x: root.padding
                y: root.padding
                width: entriesView.width
                height: root.headerHeight
                onFoldRequested: name => root.fold(name)
                onScrollToSelectedRequested: name => root.scrollToSelected(name)
            }
        }
    }

    NoGroupsPlaceholder {
        anchors.fill: parent
        visible: root.entries.groupCount === 0
    }
}
