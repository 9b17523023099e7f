pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A page of the settings list: in the detail pane a heading over its body; on its own page the same
// under a title bar with a back button, which ends it with `done`.
Item {
    id: root

    required property string title
    property bool embedded: true
    // The body under the heading, as wide as the page less its padding.
    default property alias body: bodyColumn.data

    readonly property real padding: Theme.space.xLarge

    signal done(var result)

    CommonScaffold {
        visible: !root.embedded
        anchors.fill: parent
        title: root.title
        backAction: () => root.done(undefined)

        Item {
            id: scaffoldBody

            anchors.fill: parent
        }
    }
    ScrollColumn {
        id: scroll

        parent: root.embedded ? root : scaffoldBody
        anchors.fill: parent
        padding: root.padding

        Text {
            text: root.title
            font: Theme.textTheme.titleLarge.font
            color: Theme.palette.title
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        Column {
            id: bodyColumn

            width: scroll.columnWidth
            spacing: Theme.space.large
        }
    }
}
