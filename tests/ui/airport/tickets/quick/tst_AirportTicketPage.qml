import QtQuick
import QtTest
import Nelmo
import NelmoTicketTest
import "../../../../support/qml/waits.js" as Waits

// The tickets page: the empty account without tabs, the tabs (Replied first whatever the tickets, kept
// across reloads), the failure without a session, a ticket opened in place of the list and left by the
// back arrow, the page on its own whose back arrow leaves the ticket before the page, and the dialog
// opened from "New ticket".
Item {
    id: window

    width: 900
    height: 700

    Component {
        id: embeddedPage

        AirportTicketPage {
            anchors.fill: parent
        }
    }
    Component {
        id: ownPage

        AirportTicketPage {
            anchors.fill: parent
            embedded: false
        }
    }
    OverlayHost {
        id: overlays

        anchors.fill: parent
        z: 1
    }

    TestCase {
        name: "AirportTicketPage"
        when: windowShown

        function init() {
            TicketPanel.signIn()
            TicketPanel.clearTickets()
            TicketPanel.clearNotices()
        }
        function loaded(component: Component): var {
            const page = createTemporaryObject(component, window)
            tryVerify(() => !page.tickets.loading)
            tryVerify(() => Waits.laidOut(page, isPolishScheduled))
            return page
        }
        function shownWithText(page: Item, text: string): var {
            return findShown(page, item => item.text === text)
        }
        function findShown(item: Item, matches: var): var {
            if (!item.visible)
                return null
            if (matches(item))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findShown(item.children[i], matches)
                if (found)
                    return found
            }
            return null
        }

        function test_emptyAccountOffersNewTicketWithoutTabs() {
            const page = loaded(embeddedPage)
            verify(shownWithText(page, qsTrId("ticketListEmpty")))
            verify(!findChild(page, "ticketTabs").visible)
        }

        function test_opensOnRepliedAndKeepsTheTab() {
            TicketPanel.addTicket("Waiting", 0, 1, 200, 0, "")
            TicketPanel.addTicket("Done", 1, 0, 100, 0, "")
            const page = loaded(embeddedPage)
            compare(page.tickets.tab, TicketsViewModel.Replied)
            verify(shownWithText(page, qsTrId("ticketCategoryEmpty")))
            page.tickets.tab = TicketsViewModel.Closed
            const list = findChild(page, "ticketList")
            tryCompare(list, "count", 1)
            page.tickets.reload()
            tryVerify(() => !page.tickets.loading)
            compare(page.tickets.tab, TicketsViewModel.Closed)
            tryCompare(list, "count", 1)
        }

        function test_withoutSessionOffersRetry() {
            TicketPanel.signOut()
            const page = loaded(embeddedPage)
            verify(shownWithText(page, qsTrId("ticketLoginRequired")))
            const retry = findChild(page, "ticketRetry")
            verify(retry.visible)
            TicketPanel.signIn()
            mouseClick(retry)
            tryVerify(() => !page.tickets.loading && page.tickets.errorText === "")
        }

        function test_rowOpensTheTicketAndTheArrowLeavesIt() {
            TicketPanel.addTicket("Slow nodes", 0, 0, 100, 2, "Hello")
            const page = loaded(embeddedPage)
            const row = shownWithText(page, "Slow nodes")
            verify(row)
            mouseClick(row)
            verify(page.ticketOpen)
            tryVerify(() => shownWithText(page, "Hello1") !== null)
            mouseClick(findShown(page, item => item.iconName === "arrow_back"))
            verify(!page.ticketOpen)
            verify(shownWithText(page, "Slow nodes"))
        }

        function test_ownPageLeavesTheTicketBeforeThePage() {
            const id = TicketPanel.addTicket("Slow nodes", 0, 0, 100, 0, "")
            const page = loaded(ownPage)
            const done = createTemporaryObject(spy, window, {
                target: page,
                signalName: "done"
            })
            page.tickets.openTicket(id)
            verify(page.ticketOpen)
            page.back()
            verify(!page.ticketOpen)
            compare(done.count, 0)
            page.back()
            compare(done.count, 1)
        }

        function test_newTicketOpensTheDialog() {
            const page = loaded(embeddedPage)
            mouseClick(shownWithText(page, qsTrId("ticketNewBtn")))
            tryVerify(() => overlays.topRoute !== null && overlays.topRoute.dialog !== null)
            compare(overlays.topRoute.dialog.Accessible.name, qsTrId("ticketCreateTitle"))
            overlays.topRoute.dialog.done(false)
            tryCompare(overlays, "topRoute", null)
        }
    }
    Component {
        id: spy

        SignalSpy {}
    }
}
