import QtQuick
import Nelmo

// What the proxies screen shows while no group is listed: why the account has no proxies, in the words
// of its plan, and the way to the plans page. Made only while shown.
Loader {
    objectName: "noGroups"
    active: visible

    sourceComponent: Component {
        AirportNoVpnPlaceholder {}
    }
}
