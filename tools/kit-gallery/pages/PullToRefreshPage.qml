import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// Pull to refresh on a list: at rest, pulled half way, refreshing. Drag a list down past its top with
// the mouse, turn the wheel up at its top, or press F5: a refresh takes two seconds here.
GalleryPage {
    id: root

    readonly property int refreshTime: 2000

    Repeater {
        model: [
            { caption: "at rest: drag, wheel or F5", pulled: 0, refreshing: false },
            { caption: "pulled half way", pulled: 36, refreshing: false },
            { caption: "refreshing", pulled: 0, refreshing: true }
        ]
        Specimen {
            id: specimen
            required property var modelData
            property int refreshes: 0
            caption: modelData.caption + " (refreshed " + specimen.refreshes + "×)"
            Rectangle {
                width: 220
                height: 260
                color: Theme.scheme.surfaceContainerLowest
                border.color: Theme.scheme.outlineVariant
                CommonListView {
                    id: list
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: 20
                    Accessible.name: "rows"
                    delegate: Text {
                        required property int index
                        width: ListView.view.width
                        height: 32
                        leftPadding: Theme.space.large
                        verticalAlignment: Text.AlignVCenter
                        text: "order " + (index + 1)
                        font: Theme.textTheme.bodyMedium.font
                    }
                }
                PullToRefresh {
                    id: pull
                    anchors.fill: list
                    target: list
                    refreshing: specimen.modelData.refreshing
                    enabled: specimen.modelData.pulled === 0
                    onRefresh: {
                        specimen.refreshes += 1;
                        pull.refreshing = true;
                        done.restart();
                    }
                    Component.onCompleted: pull.pull.drag(specimen.modelData.pulled)
                }
                Timer {
                    id: done
                    interval: root.refreshTime
                    onTriggered: pull.refreshing = false
                }
            }
        }
    }
}
