import QtQuick
import Nelmo

// The VPN card's options: the stored VPN switch, its system proxy and the TUN stack.
AdaptiveSheetScaffold {
    id: root

    // A fixed name, the same in every language.
    readonly property string vpnTitle: "VPN"

    title: root.vpnTitle

    Column {
        width: parent.width

        SwitchListItem {
            objectName: "vpnItem"
            width: parent.width
            title: root.vpnTitle
            subtitle: qsTrId("vpnEnableDesc")
            checked: Dashboard.controls.vpnEnabled
            onToggled: value => Dashboard.controls.setVpnEnabled(value)
        }
        SwitchListItem {
            objectName: "vpnSystemProxyItem"
            width: parent.width
            title: qsTrId("systemProxy")
            subtitle: qsTrId("systemProxyDesc")
            checked: Dashboard.controls.vpnSystemProxy
            onToggled: value => Dashboard.controls.setVpnSystemProxy(value)
        }
        TunStackItem {
            objectName: "tunStackItem"
            width: parent.width
        }
    }
}
