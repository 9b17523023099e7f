import QtQuick
import QtTest
import Nelmo
import ProxiesTest
import "../../../support/qml/waits.js" as Waits

// The proxies screen over the stand-in core's profile: groups Proxy (holding the group Inner), Inner,
// Auto (chosen by the core) and Regions (named by region).
TestCase {
    id: testCase
    name: "ProxiesView"
    when: windowShown
    visible: true
    width: 720
    height: 600

    readonly property int coreWait: 10000

    Component {
        id: narrowComponent
        // The list of the split layout: a column of 300 in a window far wider.
        ProxiesView {
            width: 300
            height: testCase.height
        }
    }
    Component {
        id: viewComponent
        ProxiesView {
            width: testCase.width
            height: testCase.height
        }
    }

    // The items under `item` (its own list contents included) that pass `accepts`, in tree order.
    function findAll(item, accepts) {
        let found = []
        if (!item)
            return found
        if (accepts(item))
            found.push(item)
        let children = Array.from(item.children)
        if (item.contentItem && children.indexOf(item.contentItem) < 0)
            children.push(item.contentItem)
        for (let i = 0; i < children.length; ++i)
            found = found.concat(findAll(children[i], accepts))
        return found
    }
    function named(item, objectName) {
        return findAll(item, i => i.objectName === objectName && i.visible)
    }
    function byY(items) {
        return items.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
    }
    function openView(style) {
        ProxiesWorld.useListStyle(style === "list")
        const view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        return view
    }
    // The page of the group once it has come to rest with every row made.
    function showTab(view, groupName) {
        ProxiesScreen.tabs.select(ProxiesScreen.tabs.indexOf(groupName))
        const pages = named(view, "groupPages")[0]
        const members = ProxiesScreen.pageCards(groupName).rowCount()
        tryVerify(() => pages.currentItem && pages.currentItem.groupName === groupName
                  && Math.abs(pages.contentX - pages.currentItem.x) < 1
                  && named(pages.currentItem, "proxyRow").length === members)
        return pages.currentItem
    }
    function unfold(groupName) {
        if (ProxiesWorld.unfoldedGroups().indexOf(groupName) < 0)
            ProxiesScreen.toggleFold(groupName)
        tryVerify(() => ProxiesWorld.unfoldedGroups().indexOf(groupName) >= 0)
    }

    function init() {
        // Away from the page that shows the screen: no automatic test runs unless a case asks.
        ProxiesWorld.toPage("account")
        testCase.height = 600
    }

    function test_everyGroupAsTabAndAsHeader() {
        const view = openView("tab")
        tryVerify(() => named(view, "groupTab").length === 4)
        compare(named(view, "groupTab").map(tab => tab.name), ["Proxy", "Inner", "Auto", "Regions"])
        ProxiesWorld.useListStyle(true)
        tryVerify(() => named(view, "proxiesList").length === 1)
        compare(named(view, "groupTab").length, 0)
        const list = named(view, "proxiesList")[0]
        tryVerify(() => named(list, "groupHeader").length === 4)
        compare(byY(named(list, "groupHeader")).map(header => header.groupName), ["Proxy", "Inner", "Auto", "Regions"])
    }

    // The tab strip is one Tab stop; the arrows choose the tab beside the chosen one and stop at the ends.
    function test_arrowsChooseTheGroupTabBeside() {
        const view = openView("tab")
        tryVerify(() => named(view, "groupTab").length === 4)
        showTab(view, "Proxy")
        const strip = named(view, "tabStrip")[0]
        strip.forceActiveFocus(Qt.TabFocusReason)
        const chosen = () => ProxiesScreen.tabs.currentIndex
        keyClick(Qt.Key_Left)
        compare(chosen(), 0)
        keyClick(Qt.Key_Right)
        compare(chosen(), 1)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(chosen(), 3)
        keyClick(Qt.Key_Left)
        compare(chosen(), 2)
        verify(strip.activeFocus)
    }

    // Scrolled to its end in a short window, a group's last row stands clear of the floating delay test.
    function test_theFloatingTestLeavesTheLastRowReadable() {
        testCase.height = 260
        const view = openView("tab")
        tryVerify(() => named(view, "groupTab").length === 4)
        const page = showTab(view, "Proxy")
        const rows = named(page, "groupRows")[0]
        const button = named(view, "currentGroupTest")[0]
        tryVerify(() => button.visible && button.width > 0)
        rows.positionViewAtEnd()
        const end = () => rows.originY + rows.contentHeight + rows.bottomMargin - rows.height
        tryVerify(() => {
            rows.contentY = end()
            return rows.contentHeight > rows.height && Math.abs(rows.contentY - end()) < 1
        })
        tryVerify(() => Waits.laidOut(rows, isPolishScheduled))
        const last = byY(named(page, "proxyRow")).pop()
        const lastBottom = last.mapToItem(view, 0, last.height).y
        const buttonTop = button.mapToItem(view, 0, 0).y
        verify(lastBottom <= buttonTop, lastBottom + " below " + buttonTop)
    }

    // Inner is a member of Proxy; picking in Inner reaches the core after the debounce, is stored, and
    // the dashboard shows.
    function test_pickingInANestedGroupTellsTheCore() {
        const view = openView("tab")
        const page = showTab(view, "Inner")
        const basic = named(page, "proxyRow").find(row => row.name === "Basic")
        mouseClick(basic)
        tryVerify(() => ProxiesWorld.receivedChanges().indexOf("Inner/Basic") >= 0, testCase.coreWait)
        compare(ProxiesWorld.storedSelection("Inner"), "Basic")
        compare(ProxiesWorld.currentPage(), "dashboard")
        tryVerify(() => basic.selected)
    }

    // In a group the core chooses for, picking the pinned member again removes the pin.
    function test_pickingThePinnedMemberUnpins() {
        const view = openView("tab")
        const page = showTab(view, "Auto")
        const basic = () => named(page, "proxyRow").find(row => row.name === "Basic")
        mouseClick(basic())
        tryVerify(() => ProxiesWorld.receivedChanges().indexOf("Auto/Basic") >= 0, testCase.coreWait)
        mouseClick(basic())
        tryVerify(() => ProxiesWorld.receivedChanges().indexOf("Auto/") >= 0, testCase.coreWait)
        compare(ProxiesWorld.storedSelection("Auto"), "")
    }

    function test_aGroupsDelayTestUpdatesItsCards() {
        const view = openView("list")
        unfold("Regions")
        const list = named(view, "proxiesList")[0]
        const header = () => named(list, "groupHeader").find(h => h.groupName === "Regions")
        tryVerify(() => header() !== undefined)
        const before = ProxiesWorld.receivedDelayTests()
        mouseClick(named(header(), "groupTest")[0])
        tryVerify(() => ProxiesWorld.receivedDelayTests() >= before + 3, testCase.coreWait)
        const cards = () => named(list, "proxyCard").filter(card => card.groupName === "Regions")
        tryVerify(() => cards().length === 3 && cards().every(card => card.delayText !== ""), testCase.coreWait)
    }

    function test_aCardFadesItsDelayOnlyForAnotherKind_data() {
        return [{
                tag: "new milliseconds",
                next: 102,
                fades: false
            }, {
                tag: "timeout",
                next: -1,
                fades: false
            }, {
                tag: "test running",
                next: 0,
                fades: true
            }]
    }
    function test_aCardFadesItsDelayOnlyForAnotherKind(data) {
        const view = openView("list")
        unfold("Regions")
        const list = named(view, "proxiesList")[0]
        tryVerify(() => named(list, "proxyCard").some(card => card.groupName === "Regions"))
        const card = named(list, "proxyCard").find(card => card.groupName === "Regions")
        const delay = named(card, "cardDelay")[0]
        ProxiesWorld.answerDelay(card.testUrl, card.name, 101)
        tryVerify(() => card.delay === 101 && !delay.switching)
        const shown = delay.current

        ProxiesWorld.answerDelay(card.testUrl, card.name, data.next)
        tryVerify(() => card.delay === data.next)
        compare(delay.current !== shown, data.fades)
        if (!data.fades)
            compare(delay.switching, false)
    }

    function test_foldsAndScrollingOutliveAPageSwitch_data() {
        return [{
                "tag": "list",
                "style": "list",
                "list": "proxiesList",
                "group": "",
                "row": 2
            }, {
                "tag": "tab",
                "style": "tab",
                "list": "groupRows",
                "group": "Regions",
                "row": 1
            }]
    }
    function test_foldsAndScrollingOutliveAPageSwitch(data) {
        ProxiesWorld.toPage("dashboard")
        testCase.height = 300
        let view = openView(data.style)
        for (const group of ["Proxy", "Inner", "Auto", "Regions"])
            unfold(group)
        const scrolled = () => data.group !== "" ? named(showTab(view, data.group), data.list)[0]
                                                 : named(view, data.list)[0]
        let list = scrolled()
        tryVerify(() => list.count > data.row && list.contentHeight > list.height + 100)
        // The list has taken its place back once drawn.
        tryVerify(Waits.frameDrawn(list.Window.window), 5000, "a frame drawn")
        list.positionViewAtIndex(data.row, ListView.Beginning)
        list.contentY += 10
        const place = () => [list.indexAt(0, list.contentY),
                             Math.round(list.contentY - list.itemAtIndex(data.row).y)]
        compare(place(), [data.row, 10])

        ProxiesWorld.toPage("account")
        view.destroy()
        ProxiesWorld.toPage("dashboard")
        view = openView(data.style)
        list = scrolled()
        tryVerify(() => list.itemAtIndex(data.row) !== null)
        compare(place(), [data.row, 10])
        compare(ProxiesWorld.unfoldedGroups().length, 4)
    }

    function test_leavingTheScreenClearsTheSearch() {
        ProxiesWorld.toPage("dashboard")
        const view = openView("tab")
        ProxiesScreen.search("kowloon")
        tryVerify(() => named(view, "groupTab").length === 0)
        compare(ProxiesScreen.tabs.count, 1)
        ProxiesWorld.toPage("account")
        compare(ProxiesWorld.query(), "")
        tryVerify(() => named(view, "groupTab").length === 4)
    }

    // Members named by region are gathered under sub-headers in the order of their first member; names
    // without a running number show plain rows, or, beside regions, stand under "Other".
    function test_regionsOfAGroupPage_data() {
        return [{
                "tag": "regions",
                "group": "Regions",
                "regions": ["Hong Kong", "Tokyo"],
                "rows": ["[HK] Central 1", "[HK] Kowloon 3", "Tokyo 2"]
            }, {
                "tag": "plain",
                "group": "Inner",
                "regions": [],
                "rows": ["Premium", "Basic"]
            }, {
                "tag": "a member without a region beside a region",
                "group": "Auto",
                "regions": ["Hong Kong", "Other"],
                "rows": ["[HK] Central 1", "Basic"]
            }]
    }
    function test_regionsOfAGroupPage(data) {
        const view = openView("tab")
        const page = showTab(view, data.group)
        tryVerify(() => named(page, "regionSubHeader").length === data.regions.length)
        const headers = byY(named(page, "regionSubHeader"))
        compare(headers.map(header => named(header, "regionName")[0].text), data.regions)
        const rows = byY(named(page, "proxyRow"))
        compare(rows.map(row => row.name), data.rows)
        // Every row lies below the sub-header of its own region and above the next one.
        for (const row of rows) {
            const rowY = row.mapToItem(null, 0, 0).y
            const above = headers.filter(header => header.mapToItem(null, 0, 0).y + header.height <= rowY + 1)
            if (data.regions.length > 0)
                compare(named(above[above.length - 1], "regionName")[0].text,
                        row.name.startsWith("[HK]") ? "Hong Kong" : row.name.startsWith("Tokyo") ? "Tokyo" : "Other")
        }
    }

    // A set-up that changes a shown page's members from plain names to regions, or back, regroups the
    // page in place.
    function test_aShownPageRegroupsWhenItsMembersChange_data() {
        return [{
                "tag": "regions give way to plain names",
                "group": "Regions",
                "members": ["Premium", "Basic"],
                "regions": []
            }, {
                "tag": "plain names give way to regions",
                "group": "Inner",
                "members": ["Tokyo 2", "[HK] Central 1", "Basic"],
                "regions": ["Tokyo", "Hong Kong", "Other"]
            }]
    }
    function test_aShownPageRegroupsWhenItsMembersChange(data) {
        const view = openView("tab")
        const page = showTab(view, data.group)
        const list = named(page, "groupRows")[0]
        ProxiesWorld.giveMembers(data.group, data.members)
        tryCompare(list, "count", data.members.length)
        // The rows the list holds now; rows and headers it let go wait hidden for reuse.
        const rows = () => [...Array(list.count).keys()].map(i => list.itemAtIndex(i)).filter(row => row)
        tryVerify(() => rows().length === data.members.length)
        compare(rows().map(row => row.name), data.members)
        const headerAbove = header => rows().some(row => Math.abs(header.mapToItem(null, 0, header.height).y
                                                                - row.mapToItem(null, 0, 0).y) < 1)
        tryVerify(() => named(page, "regionSubHeader").filter(headerAbove).length === data.regions.length)
        compare(byY(named(page, "regionSubHeader").filter(headerAbove))
                .map(header => named(header, "regionName")[0].text), data.regions)
    }

    // In a narrow column the cards share the list's own width, not the window's: two to a row, each
    // wide enough to read its name (four columns of the window would leave 61 px each).
    function test_theListsColumnsFollowItsOwnWidth() {
        ProxiesWorld.useListStyle(true)
        const view = createTemporaryObject(narrowComponent, testCase)
        // Only Inner unfolded, so that its cards are in view.
        for (const group of ProxiesWorld.unfoldedGroups())
            ProxiesScreen.toggleFold(group)
        tryVerify(() => ProxiesWorld.unfoldedGroups().length === 0)
        unfold("Inner")
        const list = named(view, "proxiesList")[0]
        const cards = () => named(list, "proxyCard").filter(card => card.groupName === "Inner")
        tryVerify(() => cards().length === 2)
        compare(ProxiesScreen.columns, 2)
        for (const card of cards())
            verify(card.width > 100, "a card of " + card.width)
    }
}
