import QtQuick
import Nelmo

// A page of the settings list: in the detail pane a heading over its body; on its own page the same
// under a title bar with a back button, which ends it with `done`.
Item {
    id: root

    required property string title
    property bool embedded: true
    // The body under the heading, as wide as the page less its padding.
    property Component body: null

    readonly property real padding: Theme.space.xLarge

    signal done(var result)

    Component {
        id: scrolled

        Flickable {
            contentHeight: column.implicitHeight + 2 * root.padding
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column

                x: root.padding
                y: root.padding
                width: parent.width - 2 * root.padding
                spacing: Theme.space.large

                Text {
                    text: root.title
                    font: Theme.textTheme.titleLarge.font
                    color: Theme.palette.title
                    Accessible.role: Accessible.Heading
                    Accessible.name: root.title
                }
                Loader {
                    id: bodyLoader

                    width: column.width
                    height: bodyLoader.item ? bodyLoader.item.implicitHeight : 0
                    sourceComponent: root.body
                }
            }
        }
    }
    Component {
        id: page

        CommonScaffold {
            title: root.title
            backAction: () => root.done(undefined)

            Loader {
                anchors.fill: parent
                sourceComponent: scrolled
            }
        }
    }
    Loader {
        anchors.fill: parent
        sourceComponent: root.embedded ? scrolled : page
    }
}
