import QtQuick
import QtQuick.Controls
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

    ProgressBar {
        id: bar
        objectName: "bar"
        width: root.width
        height: 6
        value: KitFormat.subscriptionUsedShare(root.upload, root.download, root.total)
        Accessible.name: summary.text
        background: Rectangle {
            radius: 3
            color: Theme.opacity15(Theme.scheme.primary)
        }
        contentItem: Item {
            Rectangle {
                width: bar.visualPosition * parent.width
                height: parent.height
                radius: 3
                color: Theme.scheme.primary
            }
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
