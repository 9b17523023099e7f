import QtQuick
import QtTest
import Nelmo
import NelmoTest

// The connections page over the stand-in core's proxy: a connection opened through it shows, and closing
// it from its details ends it in the core and takes the row away.
Item {
    id: window

    width: 640
    height: 480

    Component {
        id: connectionsPage

        ConnectionsView {
            anchors.fill: parent
        }
    }
    OverlayHost {
        id: overlays

        anchors.fill: parent
        z: 1
    }

    TestCase {
        name: "ConnectionsView"
        when: windowShown

        function test_aConnectionClosedFromItsDetailsDisappears() {
            const page = createTemporaryObject(connectionsPage, window)
            verify(Standin.openConnection())
            tryCompare(page.connections, "count", 1, 5000)
            const list = findChild(page, "connectionList")
            tryVerify(() => list.itemAtIndex(0) !== null)
            const row = list.itemAtIndex(0)
            verify(row.desc.startsWith("tcp://"))
            // The close buttons are a bare block sign: a screen reader reads what they do.
            const closeButton = AccessibleProbe.read(findChild(row, "closeConnectionButton"))
            compare(closeButton.role, "Button")
            compare(closeButton.name, "Close connection")

            mouseClick(row)
            tryVerify(() => overlays.topRoute !== null)
            const sheet = overlays.topRoute.sheet
            compare(sheet.title, "Connection details")
            const closedBefore = Standin.sentCount("closeConnection")
            tryVerify(() => sheet.closeAction.visible && sheet.closeAction.width > 0)
            compare(AccessibleProbe.read(sheet.closeAction).name, "Close connection")
            mouseClick(sheet.closeAction)
            tryCompare(overlays, "topRoute", null)
            tryCompare(page.connections, "count", 0, 5000)
            compare(Standin.sentCount("closeConnection"), closedBefore + 1)
            verify(findChild(page, "connectionList").visible === false)
        }
    }
}
