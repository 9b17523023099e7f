import QtQuick
import Nelmo

// The system proxy card's options: the desktop's system proxy and the domains that bypass it.
AdaptiveSheetScaffold {
    title: qsTrId("systemProxy")

    Column {
        width: parent.width

        SwitchListItem {
            objectName: "systemProxyItem"
            width: parent.width
            title: qsTrId("systemProxy")
            subtitle: qsTrId("systemProxyDesc")
            checked: Dashboard.controls.systemProxy
            onToggled: value => Dashboard.controls.setSystemProxy(value)
        }
        OpenListItem {
            objectName: "bypassDomainItem"
            width: parent.width
            title: qsTrId("bypassDomain")
            subtitle: qsTrId("bypassDomainDesc")
            page: ListInputPage {
                title: qsTrId("bypassDomain")
                items: Dashboard.controls.bypassDomain
            }
            onChanged: result => {
                if (result !== undefined)
                    Dashboard.controls.setBypassDomain(result)
            }
        }
    }
}
