pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The local address: a loading ring until the first lookup, "No network" without one, else the address.
DashboardCard {
    id: root

    readonly property string shown: !Dashboard.status.localIpKnown ? "loading"
                                   : Dashboard.status.localIp === "" ? "none" : "address"
    readonly property real ringSize: 20

    title: qsTrId("intranetIP")
    titleIcon: "devices"
    rows: 1
    onClicked: {}

    FadeThroughBox {
        anchors.fill: parent
        value: root.shown
        delegate: Item {
            required property var value

            width: root.width - 2 * root.bodyInsetX
            height: Math.max(address.implicitHeight, root.ringSize)

            CommonCircleLoading {
                visible: parent.value === "loading"
                anchors.verticalCenter: parent.verticalCenter
                width: root.ringSize
                height: root.ringSize
            }
            TooltipText {
                id: address

                objectName: "intranetIpText"
                visible: parent.value !== "loading"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: parent.value === "none" ? qsTrId("noNetwork") : Dashboard.status.localIp
                font: root.figureStyle.font
                color: root.figureStyle.color
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
