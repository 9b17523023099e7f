pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The traffic since the last reset: a donut of upload and download with its legend (left out when it
// does not fit beside the donut), the two totals, then the plan's usage with a button that asks the
// panel for the current figures.
DashboardCard {
    id: root

    readonly property color uploadColor: Theme.darken3PrimaryContainer
    readonly property color downloadColor: Theme.darken2SecondaryContainer
    readonly property real donutSize: Theme.measure.ap(56)
    readonly property real legendSpace: root.width - 2 * root.bodyInsetX - root.donutSize
    readonly property real legendSlack: 24
    readonly property real swatchSize: 8
    readonly property real gap: 8
    readonly property real dividerThickness: 1
    readonly property var legendStyle: Theme.textTheme.bodySmall
    readonly property bool showsLegend: Math.max(Theme.measure.computeTextSize(qsTrId("upload"), root.legendStyle).width,
                                                 Theme.measure.computeTextSize(qsTrId("download"), root.legendStyle).width)
                                        + root.legendSlack <= root.legendSpace

    title: qsTrId("trafficUsage")
    titleIcon: "data_saver_off"
    rows: 3
    onClicked: {}

    Column {
        width: parent.width
        spacing: root.gap

        Row {
            spacing: root.gap * 2

            DonutChart {
                objectName: "trafficDonut"
                width: root.donutSize
                height: root.donutSize
                values: Dashboard.status.donutValues
                colors: [root.uploadColor, root.downloadColor]
            }
            Column {
                visible: root.showsLegend
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.gap / 2

                Repeater {
                    model: [{ color: root.uploadColor, text: qsTrId("upload") },
                        { color: root.downloadColor, text: qsTrId("download") }]

                    Row {
                        required property var modelData

                        spacing: root.gap / 2

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.swatchSize
                            height: root.swatchSize
                            radius: root.swatchSize / 4
                            color: parent.modelData.color
                        }
                        Text {
                            text: parent.modelData.text
                            font: root.legendStyle.font
                            color: Theme.scheme.onSurfaceVariant
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
        Repeater {
            model: [{ icon: "arrow_upward", color: root.uploadColor, value: Dashboard.status.uploadValue,
                      unit: Dashboard.status.uploadUnit, name: "uploadTotal" },
                { icon: "arrow_downward", color: root.downloadColor, value: Dashboard.status.downloadValue,
                    unit: Dashboard.status.downloadUnit, name: "downloadTotal" }]

            Item {
                id: figure

                required property var modelData

                objectName: figure.modelData.name
                width: parent.width
                height: value.implicitHeight
                Accessible.role: Accessible.StaticText
                Accessible.name: figure.modelData.value + figure.modelData.unit

                KitIcon {
                    id: arrow

                    anchors.verticalCenter: parent.verticalCenter
                    name: figure.modelData.icon
                    size: Theme.measure.ap(16)
                    color: figure.modelData.color
                }
                Text {
                    id: value

                    anchors.left: arrow.right
                    anchors.leftMargin: root.gap / 2
                    text: figure.modelData.value
                    font: root.figureStyle.font
                    color: root.figureStyle.color
                    Accessible.ignored: true
                }
                Text {
                    anchors.right: parent.right
                    anchors.baseline: value.baseline
                    text: figure.modelData.unit
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.scheme.onSurfaceVariant
                    Accessible.ignored: true
                }
            }
        }
        Rectangle {
            width: parent.width
            height: root.dividerThickness
            color: Theme.scheme.outlineVariant
        }
        Item {
            width: parent.width
            height: refresh.implicitHeight

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("planTraffic")
                font: Theme.textTheme.labelMedium.font
                color: Theme.scheme.onSurfaceVariant
                Accessible.ignored: true
            }
            MinIconButton {
                id: refresh

                objectName: "refreshQuotaButton"
                anchors.right: parent.right
                iconName: "sync"
                text: qsTrId("syncSubscriptionUsage")
                onClicked: Dashboard.status.refreshQuota()
            }
        }
        SubscriptionInfoView {
            visible: Dashboard.status.planUsage === "bar"
            width: parent.width
            upload: Dashboard.status.planUpload
            download: Dashboard.status.planDownload
            total: Dashboard.status.planTotal
            expire: Dashboard.status.planExpire
        }
        Text {
            objectName: "planUsageText"
            visible: Dashboard.status.planUsage !== "bar"
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: Dashboard.status.planUsage === "usedAmount" ? Dashboard.status.usedAmount
                                                              : qsTrId("clickToRefreshFromPanel")
            font: Theme.textTheme.bodySmall.font
            color: Theme.scheme.onSurfaceVariant
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
