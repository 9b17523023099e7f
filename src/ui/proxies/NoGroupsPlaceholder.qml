import QtQuick
import Nelmo

// What the proxies screen shows while no group is listed.
NullStatus {
    objectName: "noGroups"
    label: qsTrId("noVpnAvailableTitle")
}
