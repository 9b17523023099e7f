import QtQuick
import Nelmo

// The routing card and, except in the narrow layout, the takeover card. A choice opens the quick guide
// and is applied only once confirmed there; the routing card also opens the effective routing rules.
Flow {
    id: root

    required property HomeViewModel model

    readonly property real rulesSheetWidth: 440
    // Cards side by side share one height: the routing card's list button makes it the taller.
    readonly property real cardHeight: Math.max(routing.implicitHeight,
                                                takeover.visible ? takeover.implicitHeight : 0)

    spacing: 10

    function confirm(kind: string, index: int, accent: color, apply: var) {
        Overlays.host.showCommonDialog(guide, {
            kind: kind,
            chosen: index,
            accent: accent
        }, result => {
            if (result === true)
                apply(index)
        })
    }

    HomeToggleCard {
        id: routing

        objectName: "routingCard"
        height: root.cardHeight
        iconName: "public"
        accent: Theme.palette.routing
        label: qsTrId("routingShortLabel")
        segments: [qsTrId("rule"), qsTrId("global")]
        trackWidth: root.model.segmentTrackWidth(routing.segments)
        selectedIndex: root.model.routingIndex
        trailingText: qsTrId("effectiveRoutingRules")
        onChosen: index => root.confirm("routing", index, Theme.palette.routing, i => root.model.applyRouting(i))
        onTrailingClicked: Overlays.host.showExtend(rules, {}, {
            maxWidth: root.rulesSheetWidth
        }, null)
    }
    HomeToggleCard {
        id: takeover

        objectName: "takeoverCard"
        height: root.cardHeight
        visible: !root.model.mobile
        iconName: "desktop_windows"
        accent: Theme.palette.takeover
        label: qsTrId("proxyShortLabel")
        segments: [qsTrId("systemShortLabel"), qsTrId("tunShortLabel")]
        trackWidth: root.model.segmentTrackWidth(takeover.segments)
        selectedIndex: root.model.takeoverIndex
        onChosen: index => root.confirm("proxy", index, Theme.palette.takeover, i => root.model.applyTakeover(i))
    }

    Component {
        id: guide

        ModeQuickGuideDialog {}
    }
    Component {
        id: rules

        EmbeddedPage {
            page: PageRegistry.EffectiveRoutingRulesView
            embedded: false
        }
    }
}
