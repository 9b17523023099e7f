pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// Grows `closedItem` (its parent unless given) into `page` over the window's routes' host (below the
// window's own title bar, which stays usable), or over the whole window without a host, and back: the row's
// rectangle widens into the page's while the row is drawn scaled along and the page fades in. While the
// page is up the row keeps its place but is not drawn; the page's `done(result)` runs the motion back
// (to wherever the row now is) and hands the result to `closed`.
Item {
    id: root

    property Component page: null
    property Item closedItem: parent
    readonly property bool isOpen: root.route !== null
    property Popup route: null
    // The motion: its rectangle, opacities and status.
    readonly property alias transition: transition

    signal closed(var result)

    function open() {
        if (root.route !== null || root.page === null || root.closedItem === null) {
            return
        }
        root.route = routeComponent.createObject(root.closedItem)
        transition.beginRect = root.closedRect()
        root.route.open()
        transition.open()
    }
    function closeWith(result: var) {
        if (root.route === null || root.route.closing) {
            return
        }
        root.route.closing = true
        root.route.result = result
        // The row may have moved while the page was up.
        transition.beginRect = root.closedRect()
        transition.close()
    }
    // Where the page grows to.
    function area(): Item {
        return Overlays.host !== null ? Overlays.host : root.closedItem.Overlay.overlay
    }
    function closedRect(): rect {
        return root.closedItem.mapToItem(root.area(), 0, 0, root.closedItem.width, root.closedItem.height)
    }

    ContainerTransition {
        id: transition

        endRect: root.route ? Qt.rect(0, 0, root.route.width, root.route.height) : Qt.rect(0, 0, 0, 0)
        onClosed: {
            const result = root.route.result
            root.route.close()
            root.route.destroy()
            root.route = null
            root.closed(result)
        }
    }

    Component {
        id: routeComponent

        Popup {
            id: route

            property var result: undefined
            property bool closing: false

            parent: root.area()
            x: 0
            y: 0
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            padding: 0
            modal: true
            // An empty barrier over the area: it blocks what lies under the page, but not what the
            // window shows above the area.
            dim: true
            closePolicy: Popup.NoAutoClose
            background: null

            Overlay.modal: Item {
                y: route.parent ? route.parent.mapToItem(null, 0, 0).y : 0
            }

            contentItem: Item {
                Rectangle {
                    x: transition.rect.x
                    y: transition.rect.y
                    width: transition.rect.width
                    height: transition.rect.height
                    color: Theme.scheme.surface
                    clip: true

                    ShaderEffectSource {
                        visible: transition.status !== ContainerTransition.Completed
                        width: transition.beginRect.width
                        height: transition.beginRect.height
                        transformOrigin: Item.TopLeft
                        scale: transition.beginRect.width > 0 ? parent.width / transition.beginRect.width : 1
                        sourceItem: root.closedItem
                        hideSource: true
                        live: true
                        opacity: transition.closedOpacity
                    }
                    Item {
                        id: pageHolder

                        width: route.width
                        height: route.height
                        opacity: transition.status === ContainerTransition.Completed ? 1 : transition.openOpacity

                        Component.onCompleted: {
                            const page = root.page.createObject(pageHolder, {
                                width: Qt.binding(() => pageHolder.width),
                                height: Qt.binding(() => pageHolder.height)
                            })
                            if (page && page.done) {
                                page.done.connect(root.closeWith)
                            }
                            page.forceActiveFocus()
                        }
                    }
                }
            }
        }
    }
}
