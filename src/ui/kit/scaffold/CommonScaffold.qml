import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nelmo

// The frame of every full page: a 64-high white app bar (rounded 22 below; with an inline search 65,
// square, over a divider) with leading button, title and actions; a thin progress bar over its bottom
// edge while `isLoading`; the keywords as deletable chips; the page body; and the floating action button,
// which folds to its icon while the user scrolls `scrollTarget` down and unfolds when they scroll up.
//
// Search: with `searchEnabled`, either the classic search (a search button before the actions when
// `autoAddSearch`; the field then replaces the title, a close button the actions, and the back key
// closes the search instead of leaving the page) or, with `inlineSearch`, a search field always standing
// as the title. Each text typed is reported by `search`. The page reaches its state through
// `addKeyword` and `handleExitSearching`; `keywordsUpdated` tells each new keyword list after the frame.
CommonPopScope {
    id: root

    property string title: ""
    property bool isLoading: false
    property list<Item> actions
    property color backgroundColor: "transparent"
    // A function run by the back button; without one the button shows only when the page's stack can go
    // back.
    property var backAction: null
    // A button that has an `extended` property (CommonFloatingActionButton) folds with the scrolling.
    property Item floatingActionButton: null
    // The body's list: its scrolling folds the action button and raises the app bar's shadow.
    property Flickable scrollTarget: null
    // A complete app bar, used as it is: no loading bar, search or back button then.
    property Component appBar: null
    // Stands in the place of the title text (an editable title), unless a search field does; the bar
    // gives it its width and centres it.
    property Item titleItem: null

    property bool searchEnabled: false
    property bool autoAddSearch: false
    property bool inlineSearch: false
    property string inlineHint: ""

    default property alias content: body.data
    readonly property CommonScaffoldState scaffoldState: pageState
    // The bar's back button, for a page that hands the keyboard to it.
    readonly property Item backButton: leading
    readonly property bool searching: pageState.searching
    readonly property bool inline: root.searchEnabled && root.inlineSearch
    // From the settings, not from the button's own visibility, which changes as the row adopts it.
    readonly property bool offersSearchButton: root.searchEnabled && root.autoAddSearch && !root.inlineSearch
                                               && !root.searching
    readonly property bool scrolledUnder: root.scrollTarget !== null
                                          && root.scrollTarget.contentY > root.scrollTarget.originY
    readonly property bool canGoBack: root.backAction !== null
                                      || (root.StackView.view !== null && root.StackView.index > 0)
    property real lastScrollY: 0

    signal search(string text)
    signal keywordsUpdated(var keywords)

    function addKeyword(keyword: string) {
        pageState.addKeyword(keyword)
    }
    function handleExitSearching() {
        pageState.exitSearching()
    }
    function announceKeywords() {
        Qt.callLater(() => root.keywordsUpdated(pageState.keywords))
    }
    function bindFloatingButton() {
        if (root.floatingActionButton && root.floatingActionButton.extended !== undefined)
            root.floatingActionButton.extended = Qt.binding(() => pageState.fabExtended)
    }

    // The back keys do what the bar's back button does while it shows: close an open search, else run
    // the page's back action, else leave the page.
    takesBackKey: root.searching || root.canGoBack
    popHandler: function () {
        if (pageState.searching) {
            pageState.exitSearching()
            return false
        }
        if (root.backAction !== null) {
            root.backAction()
            return false
        }
        return true
    }

    Component.onCompleted: {
        root.announceKeywords()
        root.bindFloatingButton()
    }
    onFloatingActionButtonChanged: root.bindFloatingButton()
    // A new search setting closes an open search.
    onSearchEnabledChanged: pageState.resetSearch()
    onAutoAddSearchChanged: pageState.resetSearch()
    onInlineSearchChanged: pageState.resetSearch()
    onInlineHintChanged: pageState.resetSearch()

    CommonScaffoldState {
        id: pageState
        onSearch: text => root.search(text)
        onKeywordsChanged: root.announceKeywords()
    }
    Connections {
        target: root.scrollTarget

        function onContentYChanged() {
            const y = root.scrollTarget.contentY
            if (root.scrollTarget.movingVertically && y !== root.lastScrollY)
                pageState.userScrolled(y > root.lastScrollY)
            root.lastScrollY = y
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
    }

    Loader {
        id: givenBar
        z: 2
        width: parent.width
        active: root.appBar !== null
        sourceComponent: root.appBar
    }
    Item {
        id: bar
        z: 2
        visible: root.appBar === null
        width: parent.width
        height: root.appBar !== null ? givenBar.height : root.inline ? 65 : 64

        EdgeGlow {
            anchors.fill: barShape
            visible: root.scrolledUnder && !root.inline
            glowRadius: 3
            cornerRadius: 22
            color: Theme.withAlpha(Theme.palette.ink, 18)
        }
        Rectangle {
            id: barShape
            anchors.fill: parent
            radius: root.inline ? 0 : 22
            color: Theme.palette.white

            // The top corners stay square.
            Rectangle {
                width: parent.width
                height: parent.radius
                color: parent.color
            }
        }
        Rectangle {
            visible: root.inline
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.palette.divider
        }
        RowLayout {
            anchors.fill: parent
            anchors.bottomMargin: root.inline ? 1 : 0
            anchors.leftMargin: leading.visible ? 4 : 16
            spacing: 0

            IconButton {
                id: leading
                objectName: "leadingButton"
                visible: root.searching || root.canGoBack
                iconName: "arrow_back"
                iconColor: root.searching ? Theme.palette.mutedIcon : Theme.scheme.primary
                text: root.searching ? qsTrId("cancel") : ToolkitTexts.back
                onClicked: root.requestPop()
            }
            Loader {
                Layout.fillWidth: true
                Layout.leftMargin: leading.visible ? 12 : 0
                Layout.rightMargin: Theme.space.medium
                visible: !titleHolder.visible
                active: visible
                sourceComponent: root.inline ? inlineField : root.searching ? searchField : titleText
            }
            Item {
                id: titleHolder

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: leading.visible ? 12 : 0
                Layout.rightMargin: Theme.space.medium
                visible: root.titleItem !== null && !root.inline && !root.searching
                children: root.titleItem ? [root.titleItem] : []
            }
            AppBarActions {
                Layout.alignment: Qt.AlignVCenter
                children: root.searching ? [closeButton] : (root.offersSearchButton ? [searchButton] : []).concat(
                                                                Array.from(root.actions))
            }
        }
        ProgressBar {
            objectName: "loadingBar"
            visible: root.isLoading && root.appBar === null
            anchors.bottom: parent.bottom
            width: parent.width
            height: 4
            indeterminate: true
        }
    }

    IconButton {
        id: searchButton
        objectName: "searchButton"
        visible: root.offersSearchButton
        iconName: "search"
        text: qsTrId("search")
        onClicked: pageState.openSearch()
    }
    IconButton {
        id: closeButton
        objectName: "closeButton"
        visible: root.searching
        iconName: "close"
        iconColor: Theme.palette.mutedIcon
        text: ToolkitTexts.close
        onClicked: pageState.clearOrClose()
    }

    Flow {
        id: keywordArea
        objectName: "keywordArea"
        anchors.top: bar.bottom
        width: parent.width
        visible: pageState.keywords.length > 0
        height: visible ? implicitHeight : 0
        padding: visible ? 16 : 0
        spacing: Theme.space.medium

        Repeater {
            model: pageState.keywords
            CommonChip {
                required property string modelData
                type: CommonChip.Delete
                label: modelData
                onDeleteClicked: pageState.deleteKeyword(modelData)
            }
        }
    }
    Item {
        id: body
        anchors.top: keywordArea.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
    Item {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space.xLarge
        z: 3
        width: root.floatingActionButton ? root.floatingActionButton.implicitWidth : 0
        height: root.floatingActionButton ? root.floatingActionButton.implicitHeight : 0
        children: root.floatingActionButton ? [root.floatingActionButton] : []
    }
    Loader {
        active: pageState.searching
        sourceComponent: SystemBackBlock {}
    }
    Binding {
        when: root.titleItem !== null
        target: root.titleItem
        property: "width"
        value: titleHolder.width
    }
    Binding {
        when: root.titleItem !== null
        target: root.titleItem
        property: "y"
        value: (titleHolder.height - (root.titleItem ? root.titleItem.height : 0)) / 2
    }

    Component {
        id: titleText
        Text {
            text: root.title
            elide: Text.ElideRight
            font: Theme.textTheme.titleLarge.font
            color: Theme.scheme.onSurface
        }
    }
    Component {
        id: searchField
        ClassicSearchField {
            text: pageState.searchText
            onTextEdited: pageState.editSearch(text)
        }
    }
    Component {
        id: inlineField
        InlineSearchField {
            objectName: "inlineField"
            hint: root.inlineHint
            text: pageState.searchText
            onTextEdited: pageState.editSearch(text)
        }
    }
}
