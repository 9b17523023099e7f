import QtQuick
import QtQuick.Controls.Material
import Nelmo

// The gallery's window: one page of specimens at a time, chosen by the tabs or, with --page, fixed.
ApplicationWindow {
    id: root

    // The page shown alone, or empty for every page behind tabs.
    required property string pageName
    readonly property list<string> pageNames: ["theme", "typography", "motion", "scrolling", "cards", "blocks",
        "toast", "scaffold", "charts", "dialogs", "list items", "list input", "sheets", "container transform",
        "popups", "segments", "grid", "qr code", "pull to refresh", "clipboard", "web links"]
    readonly property var pageComponents: ({
            theme: themePage,
            typography: typographyPage,
            motion: motionPage,
            scrolling: scrollingPage,
            cards: cardsPage,
            blocks: blocksPage,
            toast: toastPage,
            scaffold: scaffoldPage,
            charts: chartsPage,
            dialogs: Qt.createComponent("pages/DialogsPage.qml"),
            "list items": Qt.createComponent("pages/ListItemsPage.qml"),
            "list input": Qt.createComponent("pages/ListInputGalleryPage.qml"),
            sheets: Qt.createComponent("pages/SheetsPage.qml"),
            "container transform": Qt.createComponent("pages/ContainerTransformPage.qml"),
            popups: Qt.createComponent("pages/PopupsPage.qml"),
            segments: Qt.createComponent("pages/SegmentsPage.qml"),
            grid: Qt.createComponent("pages/GridPage.qml"),
            "qr code": Qt.createComponent("pages/QrCodePage.qml"),
            "pull to refresh": Qt.createComponent("pages/PullToRefreshPage.qml"),
            clipboard: Qt.createComponent("pages/ClipboardPage.qml"),
            "web links": Qt.createComponent("pages/WebLinksPage.qml"),
            "pill dropdown": Qt.createComponent("pages/PillDropdownPage.qml")
        })
    property string currentPage: root.pageName !== "" ? root.pageName : root.pageNames[0]

    width: 960
    height: 680
    visible: true
    title: "Kit gallery: " + root.currentPage
    color: Theme.scheme.surface
    Material.theme: Material.Light
    Material.primary: Theme.scheme.primary
    Material.accent: Theme.scheme.primary
    Material.background: Theme.scheme.surface
    Material.foreground: Theme.scheme.onSurface

    // The texts of the platform's language, as the application starts.
    Component.onCompleted: Localization.load("")

    header: TabBar {
        visible: root.pageName === ""
        height: visible ? implicitHeight : 0
        currentIndex: root.pageNames.indexOf(root.currentPage)
        Repeater {
            model: root.pageNames
            TabButton {
                required property string modelData
                text: modelData
                width: implicitWidth
                onClicked: root.currentPage = modelData
            }
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.pageComponents[root.currentPage]
    }
    ToastHost {
        anchors.fill: parent
        z: 1
    }

    Component {
        id: themePage
        ThemePage {}
    }
    Component {
        id: typographyPage
        TypographyPage {}
    }
    Component {
        id: motionPage
        MotionPage {}
    }
    Component {
        id: scrollingPage
        ScrollingPage {}
    }
    Component {
        id: cardsPage
        CardsPage {}
    }
    Component {
        id: blocksPage
        BlocksPage {}
    }
    Component {
        id: toastPage
        ToastPage {}
    }
    Component {
        id: scaffoldPage
        ScaffoldPage {}
    }
    Component {
        id: chartsPage
        ChartsPage {}
    }
}
