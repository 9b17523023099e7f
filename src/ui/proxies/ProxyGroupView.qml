import QtQuick
import Nelmo

// The page of one group in the tab style: the "Location" heading, then one row per member, gathered by
// region under sub-headers when the names carry regions. The page returns to where it was scrolled for
// this profile and group. While the page is made, its cards watch their members' delays.
Item {
    id: root

    required property string groupName

    readonly property var cards: ProxiesScreen.pageCards(root.groupName)
    readonly property string positionKey: ProxiesScreen.groupPageKey(root.groupName)
    readonly property real sidePadding: Theme.space.xLarge
    readonly property real rowSpacing: Theme.space.medium
    readonly property real endSpace: 96
    // Follows the cards' regions only once the list holds their rows: the list applies row changes at
    // its next layout, and a section role switched before then regroups rows the model no longer has.
    property string sectionRole: ""

    function followRegions() {
        rows.forceLayout()
        root.sectionRole = root.cards && root.cards.regionsShown ? "region" : ""
    }

    onCardsChanged: root.followRegions()
    Component.onCompleted: root.followRegions()

    ModelWatcher {
        model: root.cards
    }

    Connections {
        target: root.cards
        function onRegionsShownChanged() {
            root.followRegions()
        }
    }

    ScrollPlaceKeeper {
        view: rows
        key: root.positionKey
    }

    CommonListView {
        id: rows
        objectName: "groupRows"
        anchors.fill: parent
        anchors.leftMargin: root.sidePadding
        anchors.rightMargin: root.sidePadding
        model: root.cards
        spacing: root.rowSpacing
        reuseItems: true
        Accessible.name: root.groupName

        header: Text {
            width: rows.width
            topPadding: root.sidePadding
            bottomPadding: root.rowSpacing
            text: qsTrId("proxiesLocationHeading")
            font: Theme.textTheme.titleMedium.toBold().font
            color: Theme.scheme.onSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        footer: Item {
            width: rows.width
            height: root.endSpace
        }
        // A page without regions has no sections at all, not sections without a heading.
        section.property: root.sectionRole
        section.delegate: RegionSubHeader {
            required property string section

            width: rows.width
            regionKey: section
        }
        delegate: ProxyListItem {
            width: rows.width
            groupName: root.groupName
            testUrl: root.cards ? root.cards.testUrl : ""
        }

    }
}
