import QtQuick
import Nelmo

// The traffic quota of a profile: a 6-high bar of (upload + download) / total on a faint primary track,
// then "used / total · expiry". Nothing while the total is 0.
Column {
    id: root

    property real upload: 0
    property real download: 0
    property real total: 0
    // Seconds since 1970; 0 means no expiry.
    property real expire: 0

    visible: root.total > 0
    spacing: 0

    // Two rectangles rather than a ProgressBar control: a grid of profile cards makes one per card in the
    // frame that shows them. `value`, `from` and `to` are what a screen reader reads of a progress bar.
    Rectangle {
        id: bar
        objectName: "bar"

        readonly property real value: KitFormat.subscriptionUsedShare(root.upload, root.download, root.total)
        readonly property real from: 0
        readonly property real to: 1

        width: root.width
        height: 6
        radius: 3
        color: Theme.opacity15(Theme.scheme.primary)
        Accessible.role: Accessible.ProgressBar
        Accessible.name: summary.text

        Rectangle {
            width: bar.value * parent.width
            height: parent.height
            radius: 3
            color: Theme.scheme.primary
        }
    }
    Item {
        width: 1
        height: 8
    }
    Text {
        id: summary
        objectName: "summary"
        width: root.width
        text: KitFormat.subscriptionSummary(root.upload, root.download, root.total, root.expire,
                                            qsTrId("infiniteTime"))
        elide: Text.ElideRight
        font: Theme.textTheme.labelMedium.font
        color: Theme.textTheme.labelMedium.toLight().color
    }
    Item {
        width: 1
        height: 4
    }
}
