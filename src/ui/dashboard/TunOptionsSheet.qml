import QtQuick
import Nelmo

// The TUN card's options: the TUN switch and its stack.
AdaptiveSheetScaffold {
    title: qsTrId("tun")

    Column {
        width: parent.width

        SwitchListItem {
            width: parent.width
            title: qsTrId("tun")
            subtitle: qsTrId("tunDesc")
            checked: Dashboard.controls.tunEnabled
            onToggled: value => Dashboard.controls.setTunEnabled(value)
        }
        TunStackItem {
            objectName: "tunStackItem"
            width: parent.width
        }
    }
}
