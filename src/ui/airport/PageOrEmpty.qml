import QtQuick
import Nelmo

// A page of another screen (a key of `PageRegistry`), or, while that page is still to build, a note that
// it is coming (never that the user has none). Embedded, the page has no title bar of its own; as a page
// of its own the note stands in a scaffold with the title and a back button.
Item {
    id: root

    // One of the pages of PageRegistry.
    required property int page
    required property string title
    property bool embedded: true

    readonly property url pageUrl: PageRegistry.urlOf(root.page)
    readonly property bool built: root.pageUrl.toString() !== ""

    signal done(var result)

    Loader {
        id: pageLoader

        anchors.fill: parent
        active: root.built
        source: root.pageUrl
        // Only pages with a form of their own for being embedded know the property.
        onLoaded: if ("embedded" in pageLoader.item)
            pageLoader.item.embedded = root.embedded
    }
    Connections {
        target: pageLoader.item
        ignoreUnknownSignals: true
        function onDone(result) {
            root.done(result)
        }
    }
    Loader {
        anchors.fill: parent
        active: !root.built
        sourceComponent: root.embedded ? emptyState : emptyPage
    }
    Component {
        id: emptyState

        NullStatus {
            label: qsTrId("pageComingSoon")
        }
    }
    Component {
        id: emptyPage

        CommonScaffold {
            title: root.title
            backAction: () => root.done(undefined)

            NullStatus {
                anchors.fill: parent
                label: qsTrId("pageComingSoon")
            }
        }
    }
}
