pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The header, the hero card and the grid of the plans page, entering with `progress`. Wide, the whole is
// scaled to fit `viewHeight` (never up, never below PlansGeometry.minimumScale, below which the page
// scrolls), from the top centre.
Item {
    id: root

    required property bool wide
    required property real sideMargin
    required property real viewHeight
    required property var hero
    required property bool heroFree
    required property QtObject grid
    property real progress: 0

    readonly property real naturalHeight: column.implicitHeight
    readonly property real fit: root.wide && root.naturalHeight > 0
                                ? Math.max(PlansGeometry.minimumScale(),
                                           Math.min(1, root.viewHeight / root.naturalHeight)) : 1
    readonly property real usable: PlansGeometry.usableWidth(root.width)
    readonly property int gridCount: root.grid.count
    readonly property int columns: PlansGeometry.columns(root.usable, root.gridCount)
    readonly property real cardWidth: PlansGeometry.cardWidth(root.usable, root.gridCount)
    readonly property real gap: 14

    signal subscribe(string planId)

    implicitHeight: column.implicitHeight
    height: implicitHeight

    Column {
        id: column

        width: root.width
        scale: root.fit
        transformOrigin: Item.Top

        PlansHeader {
            width: parent.width
            sideMargin: root.sideMargin
        }
        Item {
            width: 1
            height: 10
        }
        PlanStagger {
            objectName: "planEntry"
            x: root.sideMargin
            width: root.width - 2 * root.sideMargin
            height: heroCard.implicitHeight
            entry: 0
            progress: root.progress

            PlanHeroCard {
                id: heroCard

                width: parent.width
                hero: root.hero
                free: root.heroFree
                wide: root.wide
                onSubscribe: root.subscribe(root.hero.planId)
            }
        }
        Item {
            width: 1
            height: root.gridCount > 0 ? 14 + 6 : root.heroFree ? 14 : 14 + 24
        }
        PlansGrid {
            x: root.sideMargin
            width: root.usable
            visible: root.gridCount > 0
            model: root.grid
            columns: root.columns
            cardWidth: root.cardWidth
            gap: root.gap
            startAligned: !root.wide && root.gridCount % 2 === 1
            progress: root.progress
            onSubscribe: planId => root.subscribe(planId)
        }
        Item {
            width: 1
            height: root.gridCount > 0 ? 32 : 0
        }
    }
}
