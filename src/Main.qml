pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Nelmo

// The application's one window: its own title bar over the home frame, the side navigation beside the
// pages, and the status messages above everything. It opens hidden; the application shows it.
ApplicationWindow {
    id: root

    visible: false
    title: "NELMO"
    Material.theme: Material.Light
    Material.primary: Theme.scheme.primary
    Material.accent: Theme.scheme.primary
    Material.background: Theme.scheme.surface
    Material.foreground: Theme.scheme.onSurface

    onWidthChanged: Shell.reportViewSize(root.width, root.height)
    onHeightChanged: Shell.reportViewSize(root.width, root.height)

    Shortcut {
        sequence: "Ctrl+W"
        onActivated: Shell.handleBackOrExit()
    }

    HoverHandler {
        onPointChanged: Shell.pointerMoved()
    }

    WindowHeader {
        id: header

        window: root
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    HomeFrame {
        id: home

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        navigation: Shell.navigation
    }

    // The controller's messages, questions and busy states open here, over the pages below the bar.
    OverlayHost {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        backdrop: home
    }

    FeedbackHost {}

    StatusCard {
        anchors.left: parent.left
        anchors.right: parent.right
        y: Shell.overlayTopOffset + 8
        queue: Shell.statusMessages
    }

    PreBanner {
        anchors.right: parent.right
        anchors.top: parent.top
        visible: Shell.isPre
    }
}
