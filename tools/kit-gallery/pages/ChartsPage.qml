import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The donut chart, the dual line chart as the dashboard and the account page use it, the star loader.
GalleryPage {
    id: root

    // 30 samples of upload and download speed, as the traffic history keeps them.
    readonly property var upload: root.series(30, 3, 40)
    readonly property var download: root.series(30, 7, 120)

    function series(count: int, seed: int, peak: real): var {
        const points = [Qt.point(0, 0), Qt.point(1, 0)]
        for (let i = 0; i < count; ++i)
            points.push(Qt.point(i + 2, peak * (0.5 + 0.5 * Math.sin((i + seed) / 3))))
        return points
    }

    Specimen {
        caption: "donut: upload and download totals"
        DonutChart {
            id: totals
            width: 120
            height: 120
            strokeWidth: Theme.measure.ap(10)
            values: [350 * 1024 * 1024, 2.1 * 1024 * 1024 * 1024]
            colors: [Theme.palette.upload, Theme.palette.download]
        }
    }
    Specimen {
        caption: "donut: all zero (equal arcs)"
        DonutChart {
            width: 120
            height: 120
            strokeWidth: Theme.measure.ap(10)
            values: [0, 0]
            colors: [Theme.palette.upload, Theme.palette.download]
        }
    }
    Specimen {
        caption: "donut: empty (nothing drawn)"
        Rectangle {
            width: 120
            height: 120
            color: "transparent"
            border.color: Theme.scheme.outlineVariant
            DonutChart {
                anchors.fill: parent
                values: []
            }
        }
    }
    Specimen {
        caption: "dual line: dashboard (no fill, 70 % height)"
        Rectangle {
            width: 360
            height: 140
            radius: Theme.radius.medium
            color: Theme.scheme.surfaceContainerLow
            DualLineChart {
                anchors.fill: parent
                anchors.margins: Theme.space.medium
                first: root.upload
                second: root.download
                heightFactor: 0.7
            }
        }
    }
    Specimen {
        caption: "dual line: account speed page (fill, dashed upload, grid)"
        Rectangle {
            width: 360
            height: 140
            radius: Theme.radius.medium
            color: Theme.scheme.surfaceContainerLowest
            DualLineChart {
                anchors.fill: parent
                anchors.margins: Theme.space.medium
                first: root.upload
                second: root.download
                fill: true
                dashed: true
                grid: true
            }
        }
    }
    Specimen {
        caption: "dual line: empty history (flat at zero)"
        Rectangle {
            width: 360
            height: 80
            radius: Theme.radius.medium
            color: Theme.scheme.surfaceContainerLow
            DualLineChart {
                anchors.fill: parent
                anchors.margins: Theme.space.medium
                first: [Qt.point(0, 0), Qt.point(1, 0)]
                second: [Qt.point(0, 0), Qt.point(1, 0)]
            }
        }
    }
    Specimen {
        caption: "circle loading"
        Row {
            spacing: Theme.space.xLarge
            CommonCircleLoading {
                width: 24
                height: 24
            }
            CommonCircleLoading {
                width: 48
                height: 48
            }
        }
    }
}
