import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The network settings rows of the dashboard cards' sheets: a dismissed stack dialog stores nothing, the
// bypass list stores what its editor closed with (an emptied list too), and the two rows titled
// "System VPN" write their own settings.
Item {
    id: window

    width: 800
    height: 600

    Component {
        id: tunSheet

        TunOptionsSheet {
            width: 400
            height: 400
        }
    }
    Component {
        id: systemProxySheet

        SystemProxyOptionsSheet {
            width: 400
            height: 400
        }
    }
    Component {
        id: vpnSheet

        VpnOptionsSheet {
            width: 400
            height: 400
        }
    }
    OverlayHost {
        id: overlays

        anchors.fill: parent
        z: 1
    }
    SignalSpy {
        id: tunChanges

        target: Dashboard.controls
        signalName: "tunChanged"
    }

    TestCase {
        name: "NetworkItems"
        when: windowShown

        function row(sheet: Component, name: string): var {
            const page = createTemporaryObject(sheet, window)
            const found = findChild(page, name)
            verify(found !== null, name)
            tryVerify(() => Waits.laidOut(page, isPolishScheduled))
            return found
        }

        function test_aDismissedStackDialogStoresNothing() {
            const stack = Dashboard.controls.tunStack
            const enabled = Dashboard.controls.tunEnabled
            tunChanges.clear()
            mouseClick(row(tunSheet, "tunStackItem"))
            let dialog = null
            tryVerify(() => {
                dialog = findChild(overlays, "optionsDialog")
                return dialog !== null && dialog.visible
            })
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(overlays, "optionsDialog") === null)
            compare(tunChanges.count, 0)
            compare(Dashboard.controls.tunStack, stack)
            compare(Dashboard.controls.tunEnabled, enabled)
        }

        function test_theBypassListStoresWhatTheEditorClosedWith() {
            const bypass = row(systemProxySheet, "bypassDomainItem")
            Dashboard.controls.setBypassDomain(["localhost", "*.lan"])
            bypass.changed(undefined)
            compare(Dashboard.controls.bypassDomain, ["localhost", "*.lan"])
            bypass.changed([])
            compare(Dashboard.controls.bypassDomain, [])
            bypass.changed(["example.org"])
            compare(Dashboard.controls.bypassDomain, ["example.org"])
        }

        function test_theTwoSystemVpnRowsWriteTheirOwnSetting_data() {
            return [{ tag: "desktop proxy", sheet: systemProxySheet, name: "systemProxyItem", own: "systemProxy",
                    other: "vpnSystemProxy" },
                { tag: "stored VPN", sheet: vpnSheet, name: "vpnSystemProxyItem", own: "vpnSystemProxy",
                    other: "systemProxy" }]
        }
        function test_theTwoSystemVpnRowsWriteTheirOwnSetting(data) {
            const item = row(data.sheet, data.name)
            compare(item.title, "System VPN")
            const own = Dashboard.controls[data.own]
            const other = Dashboard.controls[data.other]
            mouseClick(item)
            tryCompare(Dashboard.controls, data.own, !own)
            compare(Dashboard.controls[data.other], other)
            mouseClick(item)
            tryCompare(Dashboard.controls, data.own, own)
        }
    }
}
