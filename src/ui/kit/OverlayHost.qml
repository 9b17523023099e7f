pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// Shows the window's dialogs, sheets and pushed pages. One host per window registers itself with
// `Overlays`, where rows and buttons of the kit find it. Every show function takes a component, the
// initial properties of its instance and a callback for what it closes with (undefined when dismissed);
// an instance closes by its `done(result)` signal. A content that declares `sheetType` learns the form it
// is shown in (an AdaptiveSheetScaffold type).
Item {
    id: root

    // The page behind the routes, blurred under them.
    property Item backdrop: null
    // Where pages are pushed: a screen's own stack when it hands one over, else the host's own stack,
    // which covers the host while it holds a page.
    property StackView navigator: null
    readonly property StackView pageStack: root.navigator !== null ? root.navigator : pages
    // The narrow layout: sheets rise from the bottom instead of sliding in from the right.
    property bool mobile: false

    // The routes up, the newest last.
    property list<QtObject> routes
    readonly property QtObject topRoute: root.routes.length > 0 ? root.routes[root.routes.length - 1] : null

    readonly property real sideSheetWidth: 360
    // The routes' components by file, each loaded at the first route of its kind: a window that shows
    // none loads none of their types (nor the shadow and blur they import).
    property var routeComponents: ({})

    function routeComponent(file: string): Component {
        if (!root.routeComponents[file]) {
            root.routeComponents[file] = Qt.createComponent(file, Component.PreferSynchronous, root)
        }
        return root.routeComponents[file]
    }

    // A dialog in the middle of the host over a blurred, darkened page. Gives the route.
    function showCommonDialog(component: Component, properties: var, onClosed: var): Popup {
        const route = root.routeComponent("DialogRoute.qml").createObject(root, {
            parent: root,
            backdrop: root.backdrop
        })
        route.dialog = component.createObject(route.contentItem, properties || {})
        root.finishWith(route, onClosed)
        route.open()
        return route
    }
    // The loading dialog with `text`; the caller closes the route it gets.
    function showLoading(text: string): Popup {
        const route = root.routeComponent("DialogRoute.qml").createObject(root, {
            parent: root,
            backdrop: root.backdrop,
            edgeMargin: 28,
            edgeTopMargin: 40,
            edgeBottomMargin: 40,
            closePolicy: Popup.NoAutoClose
        })
        route.dialog = root.routeComponent("LoadingDialog.qml").createObject(route.contentItem, {
            text: text
        })
        root.finishWith(route, null)
        route.open()
        return route
    }
    // Secondary content: a side sheet over the blurred page, or a bottom sheet in the narrow layout.
    function showSheet(component: Component, properties: var, onClosed: var): Popup {
        if (root.mobile) {
            return root.showBottomSheet(component, properties, onClosed)
        }
        return root.showSideSheet(component, properties, root.sideSheetWidth, true, onClosed)
    }
    // Secondary content as a side sheet (`options.maxWidth` wide, 360 unless given; the page behind
    // blurred unless `options.blur` is false), or as a page in the narrow layout or with
    // `options.forcePage`.
    function showExtend(component: Component, properties: var, options: var, onClosed: var) {
        const settings = options || {}
        if (root.mobile || settings.forcePage) {
            return root.pushPage(component, properties, onClosed)
        }
        return root.showSideSheet(component, properties, settings.maxWidth || root.sideSheetWidth,
                                  settings.blur !== false, onClosed)
    }

    function showSideSheet(component: Component, properties: var, width: real, blurred: bool,
                           onClosed: var): Popup {
        const route = root.routeComponent("SideSheetRoute.qml").createObject(root, {
            parent: root,
            backdrop: root.backdrop,
            blurred: blurred,
            sheetWidth: width
        })
        route.sheet = root.createContent(component, route.contentItem, properties,
                                         AdaptiveSheetScaffold.SideSheet)
        root.finishWith(route, onClosed)
        route.open()
        return route
    }
    function showBottomSheet(component: Component, properties: var, onClosed: var): Popup {
        const route = root.routeComponent("BottomSheetRoute.qml").createObject(root, {
            parent: root
        })
        route.sheet = root.createContent(component, route.contentItem, properties,
                                         AdaptiveSheetScaffold.BottomSheet)
        root.finishWith(route, onClosed)
        route.open()
        return route
    }
    function pushPage(component: Component, properties: var, onClosed: var): Item {
        const navigator = root.pageStack
        const page = navigator.push(component, properties || {})
        if ("sheetType" in page) {
            page.sheetType = AdaptiveSheetScaffold.Page
        }
        root.routes.push(page)
        page.done.connect(result => {
            root.forget(page)
            if (navigator.currentItem === page) {
                // A stack view never pops its first page.
                if (navigator.depth > 1) {
                    navigator.pop()
                } else {
                    navigator.clear()
                }
            }
            if (onClosed) {
                onClosed(result)
            }
        })
        return page
    }
    function createContent(component: Component, parent: Item, properties: var, type: int): Item {
        const content = component.createObject(parent, properties || {})
        if ("sheetType" in content) {
            content.sheetType = type
        }
        content.forceActiveFocus()
        return content
    }
    function finishWith(route: Popup, onClosed: var) {
        root.routes.push(route)
        route.finished.connect(result => {
            root.forget(route)
            if (onClosed) {
                onClosed(result)
            }
            route.destroy()
        })
    }
    function forget(route: QtObject) {
        const kept = []
        for (let index = 0; index < root.routes.length; ++index) {
            if (root.routes[index] !== route) {
                kept.push(root.routes[index])
            }
        }
        root.routes = kept
    }

    FadeRouteStack {
        id: pages

        anchors.fill: parent
        visible: pages.depth > 0
    }

    Component.onCompleted: Overlays.host = root
    Component.onDestruction: {
        if (Overlays.host === root) {
            Overlays.host = null
        }
    }
}
