import QtQuick
import Nelmo

// A page of another screen (a key of `PageRegistry`). Embedded, the page has no title bar of its own;
// as a page of its own it has its title and a back button.
Item {
    id: root

    // One of the pages of PageRegistry.
    required property int page
    property bool embedded: true
    // Made in slices between frames, after the page around it has shown.
    property alias asynchronous: pageLoader.asynchronous

    signal done(var result)

    Loader {
        id: pageLoader

        anchors.fill: parent
        source: PageRegistry.urlOf(root.page)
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
}
