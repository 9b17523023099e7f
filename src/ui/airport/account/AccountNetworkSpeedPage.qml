import QtQuick
import Nelmo

// The live speed of the running proxy: the node and run state, the current download and upload rates
// with their peaks, and a chart of the last samples. Embedded in the account's detail pane it has no
// title bar; on its own it has one with a back button.
Item {
    id: root

    property bool embedded: true

    readonly property real padding: Theme.space.xLarge
    readonly property real chartHeight: 220

    signal done(var result)

    NetworkSpeedModel {
        id: speed
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.embedded ? body : framed
    }
    Component {
        id: framed

        CommonScaffold {
            title: qsTrId("networkSpeed")
            backAction: () => root.done(undefined)

            Loader {
                anchors.fill: parent
                sourceComponent: body
            }
        }
    }
    Component {
        id: body

        ScrollColumn {
            id: column

            padding: root.padding

            SpeedSectionCard {
                width: column.columnWidth
                iconName: "monitor_heart"
                title: qsTrId("networkSpeedMonitorTitle")
                subtitle: speed.subtitle
            }
            Row {
                id: metrics

                width: column.columnWidth
                spacing: Theme.space.large

                SpeedMetricCard {
                    objectName: "downloadCard"
                    width: (metrics.width - metrics.spacing) / 2
                    accent: Theme.palette.download
                    arrow: "arrow_downward"
                    label: qsTrId("networkSpeedCardDownload")
                    value: speed.downValue
                    unit: speed.downUnit
                    peak: speed.downPeak
                }
                SpeedMetricCard {
                    objectName: "uploadCard"
                    width: (metrics.width - metrics.spacing) / 2
                    accent: Theme.palette.upload
                    arrow: "arrow_upward"
                    label: qsTrId("networkSpeedCardUpload")
                    value: speed.upValue
                    unit: speed.upUnit
                    peak: speed.upPeak
                }
            }
            SpeedSectionCard {
                width: column.columnWidth
                iconName: "insights"
                title: qsTrId("networkSpeedRealtimeAnalysis")
                legend: true

                DualLineChart {
                    objectName: "speedChart"
                    width: parent.width
                    height: root.chartHeight
                    first: speed.upPoints
                    second: speed.downPoints
                    firstColor: Theme.palette.upload
                    secondColor: Theme.palette.download
                    duration: 0
                    fill: true
                    dashed: true
                    grid: true
                    heightFactor: 1
                }
            }
        }
    }
}
