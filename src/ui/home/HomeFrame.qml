import QtQuick
import QtQuick.Controls
import Nelmo

// The home frame: the side navigation and, beside it, the page of the current entry. Every page is
// made when first shown and kept while others are shown. Its file is loaded when the gate first shows it, so it follows the shell's navigation
// itself.
Item {
    id: root

    readonly property NavigationModel navigation: Shell.navigation

    readonly property color gradientStart: Theme.palette.homeStart
    readonly property color gradientMiddle: Theme.palette.homeMiddle
    readonly property color gradientEnd: Theme.palette.homeEnd

    // Counts each page and each page's stack as it is made, so that the shown stack is looked up again.
    // Both are made asynchronously, and neither the repeater's count (told before its pages are made) nor
    // a page's `stack` (first set while the page itself is being made) says so.
    property int madeParts: 0
    // The stack of the page shown; none while its page is not made yet.
    readonly property StackView shownStack: {
        void root.madeParts
        const page = pageRepeater.itemAt(root.navigation.shownIndex)
        return page ? page.stack : null
    }

    objectName: "homeFrame"

    // Pages that routes open stay in the shown page's own stack, beside the side navigation.
    Binding {
        target: Overlays.host
        property: "navigator"
        value: root.shownStack
        when: Overlays.host !== null
    }

    Sidebar {
        id: sidebar

        objectName: "sidebar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        navigation: root.navigation
    }

    Item {
        id: pageArea

        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onWidthChanged: Shell.reportContentWidth(pageArea.width)

        GradientFill {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(pageArea.width, pageArea.height)
            colors: [root.gradientStart, root.gradientMiddle, root.gradientEnd]
            positions: [0, 0.45, 1]
        }

        // Each page shows while its row is the navigation's shown one. Its visibility follows the row
        // itself rather than a stack layout's current index: a stack layout made in slices shows its
        // first page, whatever row the navigation shows.
        Item {
            objectName: "pages"
            anchors.fill: parent

            Repeater {
                id: pageRepeater

                model: root.navigation
                onItemAdded: root.madeParts += 1

                Item {
                    id: page

                    required property int index
                    required property string title
                    required property url pageUrl
                    readonly property bool current: page.index === root.navigation.shownIndex
                    property bool loaded: false
                    readonly property StackView stack: pageLoader.item as StackView

                    objectName: "page"
                    anchors.fill: parent
                    visible: page.current
                    onCurrentChanged: if (page.current)
                        page.loaded = true
                    Component.onCompleted: page.loaded = page.current

                    // A page has a stack of its own: pages it opens stay beside the side navigation and
                    // fade in and out as desktop pages do.
                    // It is made when first shown, so start-up pays only for the first page.
                    Loader {
                        id: pageLoader

                        objectName: "pageLoader"
                        anchors.fill: parent
                        active: page.loaded
                        onLoaded: root.madeParts += 1
                        sourceComponent: FadeRouteStack {
                            // A text: the stack view of Qt 6.4 makes nothing of a url value.
                            initialItem: page.pageUrl.toString()
                        }
                    }
                }
            }
        }
    }
}
