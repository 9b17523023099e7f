import QtQuick
import Nelmo

// The TUN stack: its name as the subtitle; the options dialog chooses another one.
OptionsListItem {
    title: qsTrId("stackMode")
    subtitle: Dashboard.controls.tunStack
    options: Dashboard.controls.tunStacks
    value: Dashboard.controls.tunStack
    onChanged: option => {
        if (option !== undefined)
            Dashboard.controls.setTunStack(option)
    }
}
