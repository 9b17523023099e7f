pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A page of tile sections, like the account and settings pages: in a window wider than 600 the list stays
// on the left and `pane` shows beside it; a narrower one opens each entry's page on its own (`push`).
Item {
    id: root

    property list<TileSection> sections
    // The page the detail pane shows.
    property Component pane
    // What stands above the sections.
    property alias header: header.data
    property alias listName: list.objectName
    // The width of the window the page stands in.
    property real windowWidth: root.Window.width

    readonly property real splitWindowWidth: 600
    readonly property real listWidth: 300
    readonly property real listPadding: Theme.space.xLarge
    readonly property bool split: root.windowWidth > root.splitWindowWidth

    // Opens `page` on its own over this one; its `done` comes back.
    function push(page: Component) {
        const view = root.StackView.view
        const shown = view.push(page, {
            embedded: false
        })
        shown.done.connect(() => view.pop())
    }

    ScrollColumn {
        id: list

        width: root.split ? root.listWidth : root.width
        height: root.height
        padding: root.listPadding

        Column {
            id: header

            width: list.columnWidth
            spacing: Theme.space.large
        }
        Repeater {
            model: root.sections

            TileSectionCard {
                id: card

                required property TileSection modelData

                width: list.columnWidth
                section: card.modelData
            }
        }
    }
    Rectangle {
        id: divider

        visible: root.split
        anchors.left: list.right
        width: 1
        height: root.height
        color: Theme.scheme.outlineVariant
    }
    Loader {
        objectName: "detailPane"
        active: root.split
        anchors.left: divider.right
        anchors.right: root.right
        height: root.height
        sourceComponent: root.pane
    }
}
