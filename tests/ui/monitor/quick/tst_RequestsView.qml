import QtQuick
import QtTest
import Nelmo
import NelmoTest

// The requests page over the stand-in core's request events: rows newest first, the empty state of a
// filter nothing passes, and a row's details.
Item {
    id: window

    width: 640
    height: 480

    Component {
        id: requestsPage

        RequestsView {
            anchors.fill: parent
        }
    }
    OverlayHost {
        id: overlays

        anchors.fill: parent
        z: 1
    }

    TestCase {
        name: "RequestsView"
        when: windowShown

        function test_requestsShowNewestFirstWithTheirDetails() {
            const page = createTemporaryObject(requestsPage, window)
            // Only the burst's requests: the proxy's own connections are announced too.
            page.searchText = "burst.test"
            verify(Standin.control('{"burst": {"type": "request", "count": 3, "perSecond": 0}}'))
            tryCompare(page.requests, "count", 3, 5000)
            const list = findChild(page, "followedList")
            tryVerify(() => list.itemAtIndex(0) !== null)
            const newest = list.itemAtIndex(0)
            compare(newest.trackerId, "burst-2")
            compare(newest.desc, "tcp://burst.test:80")

            mouseClick(newest)
            tryVerify(() => overlays.topRoute !== null)
            const sheet = overlays.topRoute.sheet
            compare(sheet.title, "Request details")
            // A request cannot be closed: no button in its details.
            compare(sheet.actions.length, 0)
            sheet.done(undefined)
            tryCompare(overlays, "topRoute", null)
        }

        function test_aFilterNothingPassesShowsTheEmptyText() {
            const page = createTemporaryObject(requestsPage, window)
            page.searchText = "no request has this"
            compare(page.requests.count, 0)
            compare(findChild(page, "followedList").visible, false)
        }
    }
}
