import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The dashboard over the running stand-in core: the cards show its traffic and memory, the controls
// change what the core is sent, and the cards that only present state follow it.
Item {
    id: window

    width: 800
    height: 600

    Component {
        id: dashboardPage

        DashboardView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "DashboardView"
        when: windowShown

        function openPage(): var {
            return createTemporaryObject(dashboardPage, window)
        }
        function card(page: var, name: string): var {
            const loader = findChild(page, name)
            verify(loader !== null, name)
            tryVerify(() => loader.item !== null)
            // Laid out by the grid, then scrolled to the top of the view, so a press reaches it.
            const scroller = findChild(page, "dashboardScroller")
            tryVerify(() => Waits.laidOut(scroller, isPolishScheduled))
            const top = loader.mapToItem(scroller.contentItem, 0, 0).y
            scroller.contentY = Math.max(0, Math.min(top, scroller.contentHeight - scroller.height))
            tryVerify(() => Waits.laidOut(scroller, isPolishScheduled))
            return loader.item
        }

        function test_speedAndTotalsShowTheCoresTraffic() {
            const page = openPage()
            const speed = findChild(card(page, "networkSpeed"), "speedText")
            tryCompare(speed, "text", "↑ 2KB/s   ↓ 4KB/s", 5000)
            const upload = findChild(card(page, "trafficUsage"), "uploadTotal")
            tryVerify(() => upload.Accessible.name !== "0B", 5000)
            verify(upload.Accessible.name.endsWith("KB") || upload.Accessible.name.endsWith("MB"))
        }

        function test_memoryShowsTheApplicationAndTheCore() {
            const memory = card(openPage(), "memoryInfo")
            tryCompare(findChild(memory, "memoryUnit"), "text", "MB", 5000)
            verify(Number(findChild(memory, "memoryValue").text) > 0)
        }

        function test_pressingTheMemoryCardAsksTheCoreToCollect() {
            const memory = card(openPage(), "memoryInfo")
            const before = Standin.sentCount("forceGc")
            mouseClick(memory)
            tryVerify(() => Standin.sentCount("forceGc") === before + 1, 5000)
        }

        function test_theModeBarChangesTheCoresMode_data() {
            return [{ tag: "global", index: 1 }, { tag: "direct", index: 2 }, { tag: "rule", index: 0 }]
        }
        function test_theModeBarChangesTheCoresMode(data) {
            const bar = findChild(card(openPage(), "outboundModeV2"), "modeBar")
            mouseClick(bar, bar.width * (data.index + 0.5) / 3, bar.height / 2)
            tryCompare(Dashboard.controls, "mode", data.tag)
            tryVerify(() => Standin.sentModes().slice(-1)[0] === data.tag, 5000)
        }

        function test_theListFormChangesTheModeToo() {
            const list = card(openPage(), "outboundMode")
            mouseClick(findChild(list, "mode_global"))
            tryVerify(() => Standin.sentModes().slice(-1)[0] === "global", 5000)
            mouseClick(findChild(list, "mode_rule"))
            tryVerify(() => Standin.sentModes().slice(-1)[0] === "rule", 5000)
        }

        function test_theIntranetCardFollowsTheLocalAddress_data() {
            return [{ tag: "none", address: "", shown: "No network" },
                { tag: "address", address: "192.0.2.7", shown: "192.0.2.7" }]
        }
        function test_theIntranetCardFollowsTheLocalAddress(data) {
            const intranet = card(openPage(), "intranetIp")
            Standin.setLocalIp(data.address)
            tryVerify(() => {
                const text = findChild(intranet, "intranetIpText")
                return text !== null && text.text === data.shown
            })
        }

        function test_theRefreshButtonAsksForThePlanFigures() {
            const traffic = card(openPage(), "trafficUsage")
            const before = Standin.quotaRefreshes
            mouseClick(findChild(traffic, "refreshQuotaButton"))
            compare(Standin.quotaRefreshes, before + 1)
            compare(findChild(traffic, "planUsageText").text, "Click above to refresh usage from panel")
        }

        function test_theTunSwitchChangesOnlyTun() {
            const tun = card(openPage(), "tunButton")
            const stack = Dashboard.controls.tunStack
            mouseClick(findChild(tun, "cardSwitch"))
            tryCompare(Dashboard.controls, "tunEnabled", true)
            compare(Dashboard.controls.tunStack, stack)
            mouseClick(findChild(tun, "cardSwitch"))
            tryCompare(Dashboard.controls, "tunEnabled", false)
        }
    }
}
