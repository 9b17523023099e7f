import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonScaffold"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: classic
        CommonScaffold {
            width: 400
            height: 400
            title: "Logs"
            searchEnabled: true
            autoAddSearch: true
        }
    }
    Component {
        id: withActions
        CommonScaffold {
            width: 400
            height: 400
            title: "Logs"
            searchEnabled: true
            autoAddSearch: true
            actions: [
                IconButton {
                    objectName: "exportAction"
                    iconName: "file_download"
                    text: "Export"
                }
            ]
        }
    }
    Component {
        id: inline
        CommonScaffold {
            width: 400
            height: 400
            title: "Servers"
            searchEnabled: true
            inlineSearch: true
            inlineHint: "Search location"
        }
    }
    Component {
        id: folding
        CommonScaffold {
            id: page
            width: 400
            height: 400
            title: "Requests"
            scrollTarget: list
            floatingActionButton: CommonFloatingActionButton {
                iconName: "add"
                label: "Add"
            }
            CommonListView {
                id: list
                anchors.fill: parent
                model: 40
                delegate: Rectangle {
                    width: 400
                    height: 40
                }
            }
        }
    }
    Component {
        id: ownBar
        CommonScaffold {
            width: 400
            height: 400
            isLoading: true
            appBar: Rectangle {
                height: 56
            }
        }
    }
    Component {
        id: stack
        StackView {
            width: 400
            height: 400
            initialItem: Item {}
        }
    }
    SignalSpy {
        id: searches
        signalName: "search"
    }
    SignalSpy {
        id: keywordUpdates
        signalName: "keywordsUpdated"
    }

    function init() {
        Localization.load("en")
        searches.clear()
        keywordUpdates.clear()
    }

    function open(page) {
        searches.target = page
        mouseClick(findChild(page, "searchButton"))
        verify(page.searching)
    }

    // The search button and the page's own actions share the bar, and the bar settles in one pass.
    function test_actionsFollowTheSearchButtonWithoutABindingLoop() {
        failOnWarning(/Binding loop/)
        // Made hidden and shown later, as the pages of the home frame are.
        const page = createTemporaryObject(withActions, testCase, { visible: false })
        page.visible = true
        const search = findChild(page, "searchButton")
        const action = findChild(page, "exportAction")
        verify(search.visible && action.visible)
        verify(search.parent === action.parent)
        verify(search.x < action.x)
        open(page)
        const bar = findChild(page, "closeButton").parent
        compare(bar.children.length, 1)
        // Nothing typed: one press leaves the search.
        mouseClick(findChild(page, "closeButton"))
        verify(!page.searching)
        compare(Array.from(bar.children), [search, action])
    }

    function test_searchOpensTypesAndClosesInTwoSteps() {
        const page = createTemporaryObject(classic, testCase)
        compare(findChild(page, "searchButton").Accessible.name, "Search")
        open(page)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(searches.count, 2)
        compare(searches.signalArguments[1][0], "ab")
        verify(page.searching)
        const close = findChild(page, "closeButton")
        mouseClick(close)
        compare(searches.count, 3)
        compare(searches.signalArguments[2][0], "")
        verify(page.searching)
        mouseClick(close)
        verify(!page.searching)
        compare(searches.count, 3)
    }

    function test_leavingTheSearchReportsTheEmptyText_data() {
        return [
            { tag: "back arrow", by: "arrow" },
            { tag: "back request", by: "request" },
            { tag: "escape in the field", by: "escape" }
        ]
    }
    function test_leavingTheSearchReportsTheEmptyText(data) {
        const view = createTemporaryObject(stack, testCase)
        const page = view.push(classic, {}, StackView.Immediate)
        open(page)
        keyClick(Qt.Key_X)
        tryVerify(() => BackBlocks.blocked)
        if (data.by === "request")
            page.requestPop()
        else if (data.by === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(findChild(page, "leadingButton"))
        verify(!page.searching)
        compare(searches.signalArguments[searches.count - 1][0], "")
        compare(view.depth, 2)
        tryVerify(() => !BackBlocks.blocked)
        page.requestPop()
        compare(view.depth, 1)
    }

    // A page whose back arrow runs its own action (a pane of a page, a ticket's conversation) is not the
    // stack's page: the back keys and the mouse's back button run that action as the arrow does, and
    // nothing while the page shows no arrow.
    function test_theBackKeysDoWhatTheBackArrowDoes_data() {
        return [
            { tag: "arrow", by: "arrow" },
            { tag: "escape", by: Qt.Key_Escape, modifiers: Qt.NoModifier },
            { tag: "alt+left", by: Qt.Key_Left, modifiers: Qt.AltModifier },
            { tag: "mouse back button", by: "mouse" }
        ]
    }
    function test_theBackKeysDoWhatTheBackArrowDoes(data) {
        let backs = 0
        const page = createTemporaryObject(classic, testCase, { searchEnabled: false })
        const press = () => {
            if (data.by === "arrow")
                mouseClick(findChild(page, "leadingButton"))
            else if (data.by === "mouse")
                mouseClick(page, 200, 200, Qt.BackButton)
            else
                keyClick(data.by, data.modifiers)
        }
        if (data.by !== "arrow") {
            page.forceActiveFocus()
            press()
            compare(backs, 0)
        }
        page.backAction = () => ++backs
        verify(findChild(page, "leadingButton").visible)
        page.forceActiveFocus()
        press()
        compare(backs, 1)
    }

    function test_aNewSearchSettingClosesTheSearch() {
        const page = createTemporaryObject(classic, testCase)
        open(page)
        keyClick(Qt.Key_X)
        page.autoAddSearch = false
        verify(!page.searching)
        compare(searches.count, 1)
    }

    function test_anInlineSearchNeverBlocks() {
        const view = createTemporaryObject(stack, testCase)
        const page = view.push(inline, {}, StackView.Immediate)
        searches.target = page
        verify(!findChild(page, "searchButton").visible)
        verify(!findChild(page, "closeButton").visible)
        const field = findChild(page, "inlineField")
        compare(field.placeholderText, "Search location")
        mouseClick(field)
        keyClick(Qt.Key_T)
        compare(searches.signalArguments[0][0], "t")
        verify(!page.searching)
        page.requestPop()
        compare(view.depth, 1)
    }

    function test_keywordsComeOnceEachAndAreReported() {
        const page = createTemporaryObject(classic, testCase)
        keywordUpdates.target = page
        tryCompare(keywordUpdates, "count", 1)
        compare(keywordUpdates.signalArguments[0][0], [])
        page.addKeyword("example.com")
        page.addKeyword("example.com")
        page.addKeyword("DIRECT")
        tryCompare(keywordUpdates, "count", 3)
        compare(keywordUpdates.signalArguments[2][0], ["example.com", "DIRECT"])
        const area = findChild(page, "keywordArea")
        verify(area.visible)
        mouseClick(findChild(area, "deleteButton"))
        compare(page.scaffoldState.keywords, ["DIRECT"])
        // Closing a search keeps the keywords.
        open(page)
        page.handleExitSearching()
        compare(page.scaffoldState.keywords, ["DIRECT"])
    }

    function test_theActionButtonFoldsWhileScrollingDown() {
        const page = createTemporaryObject(folding, testCase)
        const fab = page.floatingActionButton
        const list = findChild(page, "")
        verify(fab.extended)
        mouseDrag(page, 200, 300, 0, -150, Qt.LeftButton, Qt.NoModifier, 10)
        tryVerify(() => !fab.extended)
        mouseDrag(page, 200, 150, 0, 100, Qt.LeftButton, Qt.NoModifier, 10)
        tryVerify(() => fab.extended)
    }

    function test_aGivenAppBarShowsNoLoadingBar() {
        const page = createTemporaryObject(ownBar, testCase)
        verify(!findChild(page, "loadingBar").visible)
        page.appBar = null
        verify(findChild(page, "loadingBar").visible)
    }
}
