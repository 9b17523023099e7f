pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A paid plan's place in the grid: an entry of the entrance holding its card, which is made only once
// `made` (the grid makes a few a frame). Its height is the grid's row height, the highest card's.
PlanStagger {
    id: root

    required property int index
    required property string planId
    required property string traffic
    required property string multiplier
    required property string daily
    required property string price
    required property string suffix
    required property bool featured
    required property int position
    required property int columns
    property bool made: false
    // Made once `made`, and gone with the entry.
    property PlanGridCard card: null
    readonly property int row: Math.floor(root.index / Math.max(1, root.columns))
    readonly property int column: root.index % Math.max(1, root.columns)

    signal subscribe(string planId)
    // The card was made or its height changed: the grid's rows take the highest.
    signal cardResized

    // The hero enters first.
    entry: root.index + 1

    function makeCard() {
        if (root.made && root.card === null) {
            root.card = cardMaker.createObject(root.contentParent) as PlanGridCard
            root.cardResized()
        }
    }

    onMadeChanged: root.makeCard()
    Component.onCompleted: root.makeCard()

    // Made by the component itself, not by a Loader: Qt makes a Loader's item in a context of its own,
    // where a component bound to this file cannot be made.
    Component {
        id: cardMaker

        PlanGridCard {
            objectName: "planGridCard"
            width: root.width
            height: root.height
            planId: root.planId
            traffic: root.traffic
            multiplier: root.multiplier
            daily: root.daily
            price: root.price
            suffix: root.suffix
            featured: root.featured
            position: root.position
            onImplicitHeightChanged: root.cardResized()
            onSubscribe: root.subscribe(root.planId)
        }
    }
}
