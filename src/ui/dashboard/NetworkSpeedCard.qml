import QtQuick
import Nelmo

// The rates of the last thirty seconds: the last sample's rates in the title row, under it the upload
// and download lines. Only this card redraws when a sample comes.
DashboardCard {
    id: root

    readonly property color uploadColor: Theme.palette.upload
    readonly property color downloadColor: Theme.palette.download
    readonly property real chartHeightFactor: 0.7
    readonly property real rateMaxWidth: root.width / 2

    title: qsTrId("networkSpeed")
    titleIcon: "speed"
    rows: 2
    headerActions: [
        Text {
            objectName: "speedText"
            width: Math.min(implicitWidth, root.rateMaxWidth)
            height: parent ? parent.height : implicitHeight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            maximumLineCount: 1
            text: Dashboard.status.speedText
            font: Theme.textTheme.bodySmall.font
            color: Theme.scheme.onSurfaceVariant
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    ]
    onClicked: {}

    DualLineChart {
        objectName: "speedChart"
        anchors.fill: parent
        first: Dashboard.status.uploadSeries
        second: Dashboard.status.downloadSeries
        firstColor: root.uploadColor
        secondColor: root.downloadColor
        duration: 0
        fill: false
        dashed: false
        grid: false
        heightFactor: root.chartHeightFactor
    }
}
