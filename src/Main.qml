pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Nelmo

// The application's one window: its own title bar over the interface, whose dialogs and sheets open
// over it below the bar; the status messages and the toast above everything. It opens hidden; the
// application shows it. Its first frame holds the title bar and the waiting surface only: the interface
// is made after it. The theme takes its seed colour and text scale from the settings here.
ApplicationWindow {
    id: root

    visible: false
    title: "NELMO"
    color: Theme.scheme.surface
    Material.theme: Material.Light
    Material.primary: Theme.scheme.primary
    Material.accent: Theme.scheme.primary
    Material.background: Theme.scheme.surface
    Material.foreground: Theme.scheme.onSurface

    onWidthChanged: Shell.reportViewSize(root.width, root.height)
    onHeightChanged: Shell.reportViewSize(root.width, root.height)

    Binding {
        target: Theme
        property: "seedColor"
        value: Shell.seedColor
    }
    Binding {
        target: Theme
        property: "textScale"
        value: Shell.textScale
    }

    Shortcut {
        sequence: "Ctrl+W"
        onActivated: Shell.handleBackOrExit()
    }

    HoverHandler {
        onPointChanged: Shell.pointerMoved()
    }

    FirstFrame {
        id: firstFrame

        window: root
    }

    // The first frame shows the waiting surface; the rest of the interface is made after it.
    WaitingSurface {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        visible: interfaceLoader.status !== Loader.Ready
    }
    Loader {
        id: interfaceLoader

        // Made in slices between frames, under the waiting surface.
        anchors.fill: parent
        active: firstFrame.drawn
        asynchronous: true
        source: "ui/shell/WindowContent.qml"
    }

    // After the interface: Tab reaches the window's own buttons once the page's controls are past, as they
    // read, and the page's first control is the window's first stop.
    WindowHeader {
        id: header

        objectName: "windowHeader"
        window: root
        controlsShown: firstFrame.drawn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    FeedbackHost {
        onNotice: text => Shell.statusMessages.message(text)
    }

    // The banner marks a pre-release; a started application has cleared the mark, so it is made only then.
    Loader {
        anchors.right: parent.right
        anchors.top: parent.top
        active: Shell.isPre
        source: "ui/shell/PreBanner.qml"
    }
}
