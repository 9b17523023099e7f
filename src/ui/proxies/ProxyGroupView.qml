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
    // The list as soon as it is complete: it takes row changes while its rows are still being made, long
    // before the loader hands it over.
    property ListView rowsList: null

    function followRegions() {
        if (root.rowsList)
            root.rowsList.forceLayout()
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
        view: rowsLoader.item
        key: root.positionKey
    }

    // The list is made in slices between events and shows with all its rows once the last is made; the
    // page stays empty for those few frames. Made at once, the first page of a profile with thousands of
    // proxies held the window for tens of milliseconds as its groups arrived. The loader gives the list
    // its size before the list completes, so the list knows which rows it shows when it asks for them.
    Loader {
        id: rowsLoader

        anchors.fill: parent
        anchors.leftMargin: root.sidePadding
        anchors.rightMargin: root.sidePadding
        asynchronous: true
        sourceComponent: rowsComponent
    }

    Component {
        id: rowsComponent

        CommonListView {
            id: rows
            objectName: "groupRows"
            model: root.cards
            spacing: root.rowSpacing
            reuseItems: true
            Accessible.name: root.groupName
            Component.onCompleted: root.rowsList = rows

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
}
