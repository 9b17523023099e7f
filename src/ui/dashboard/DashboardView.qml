import QtQuick
import Nelmo

// The dashboard: the cards chosen in the settings, in their order, in a grid of four columns. The speed
// chart and the segmented mode bar take a whole row, every other card half of one.
CommonScaffold {
    id: root

    readonly property int columns: 4
    readonly property real spacing: Theme.measure.mAp(14)
    readonly property real inset: 16
    readonly property var wideCards: ["networkSpeed", "outboundModeV2"]
    readonly property var cards: ({
            networkSpeed: networkSpeed,
            trafficUsage: trafficUsage,
            memoryInfo: memoryInfo,
            intranetIp: intranetIp,
            networkDetection: networkDetection,
            outboundMode: outboundMode,
            outboundModeV2: outboundModeV2,
            tunButton: tunButton,
            systemProxyButton: systemProxyButton,
            vpnButton: vpnButton
        })

    title: qsTrId("dashboard")
    scrollTarget: scroller

    Flickable {
        id: scroller

        objectName: "dashboardScroller"
        anchors.fill: parent
        contentHeight: grid.height + 2 * root.inset
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: qsTrId("dashboard")

        MasonryGrid {
            id: grid

            objectName: "dashboardGrid"
            x: root.inset
            y: root.inset
            width: scroller.width - 2 * root.inset
            crossAxisCount: root.columns
            mainAxisSpacing: root.spacing
            crossAxisSpacing: root.spacing

            Repeater {
                model: Dashboard.widgets

                Loader {
                    id: card

                    required property string modelData

                    objectName: card.modelData
                    MasonryGrid.crossAxisCellCount: root.wideCards.indexOf(card.modelData) >= 0 ? root.columns
                                                                                                : root.columns / 2
                    sourceComponent: root.cards[card.modelData] ?? null
                }
            }
        }
    }
    NullStatus {
        anchors.fill: parent
        visible: Dashboard.widgets.length === 0
        label: qsTrId("noDashboardCardsYet")
    }

    Component {
        id: networkSpeed
        NetworkSpeedCard {}
    }
    Component {
        id: trafficUsage
        TrafficUsageCard {}
    }
    Component {
        id: memoryInfo
        MemoryInfoCard {}
    }
    Component {
        id: intranetIp
        IntranetIpCard {}
    }
    Component {
        id: networkDetection
        NetworkDetectionCard {}
    }
    Component {
        id: outboundMode
        OutboundModeCard {}
    }
    Component {
        id: outboundModeV2
        OutboundModeV2Card {}
    }
    Component {
        id: tunButton
        SwitchCard {
            title: qsTrId("tun")
            switchedOn: Dashboard.controls.tunEnabled
            options: TunOptionsSheet {}
            onFlipped: value => Dashboard.controls.setTunEnabled(value)
        }
    }
    Component {
        id: systemProxyButton
        SwitchCard {
            title: qsTrId("systemProxy")
            titleIcon: "shuffle"
            switchedOn: Dashboard.controls.systemProxy
            options: SystemProxyOptionsSheet {}
            onFlipped: value => Dashboard.controls.setSystemProxy(value)
        }
    }
    Component {
        id: vpnButton
        SwitchCard {
            // A fixed name, the same in every language.
            title: "VPN"
            switchedOn: Dashboard.controls.vpnEnabled
            options: VpnOptionsSheet {}
            onFlipped: value => Dashboard.controls.setVpnEnabled(value)
        }
    }
}
