pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The home page: the connect view, with the proxies list beside it when the page is wide enough.
Item {
    id: root

    readonly property real splitWidth: 620
    readonly property real proxiesWidth: 300
    readonly property bool split: !homeModel.mobile && root.width >= root.splitWidth

    HomeViewModel {
        id: homeModel
    }

    EmbeddedPage {
        id: proxies

        visible: root.split
        width: root.split ? root.proxiesWidth : 0
        height: root.height
        page: PageRegistry.ProxiesView
        asynchronous: true
    }
    Rectangle {
        id: divider

        visible: root.split
        anchors.left: proxies.right
        width: root.split ? 1 : 0
        height: root.height
        color: Theme.scheme.outlineVariant
    }
    // Made in slices between frames, as the proxies beside it: made at once, as the stack shows the
    // page, it held the window for tens of milliseconds after the first frame.
    // Given by its file: a loader cannot make a bound inline component.
    Loader {
        id: homeView

        anchors.left: divider.right
        anchors.right: root.right
        height: root.height
        asynchronous: true
        Component.onCompleted: homeView.setSource("AirportHomeView.qml", {
            objectName: "airportHomeView",
            model: homeModel
        })
    }
}
