pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The public address and its country: a flag (or a network icon before the first answer) before the
// title, an information button after it, and under them the address, a loading ring while a check runs,
// or "timeout".
DashboardCard {
    id: root

    readonly property string shown: Dashboard.status.hasIpInfo ? "address"
                                   : Dashboard.status.detectionLoading ? "loading" : "timeout"
    readonly property color timeoutColor: Theme.palette.timedOut
    readonly property real ringSize: 20
    readonly property real flagGap: 8

    title: ""
    rows: 1
    onClicked: {}
    Accessible.name: qsTrId("networkDetection")

    Row {
        id: headerRow

        y: Theme.measure.baseInfoInsets.top - Theme.measure.mAp(8)
        width: parent.width
        height: Theme.measure.titleSmallHeight + Theme.measure.ap(16)
        spacing: root.flagGap

        KitIcon {
            visible: !Dashboard.status.hasIpInfo
            anchors.verticalCenter: parent.verticalCenter
            name: "network_check"
            size: Theme.measure.ap(20)
            color: Theme.scheme.onSurfaceVariant
        }
        Text {
            objectName: "countryFlag"
            visible: Dashboard.status.hasIpInfo
            anchors.verticalCenter: parent.verticalCenter
            text: Dashboard.status.countryFlag
            font.family: Theme.emojiFamily
            font.pixelSize: Theme.textTheme.titleMedium.fontSize
            color: Theme.textTheme.titleMedium.withColor(Theme.scheme.onSurface).toLight().color
            Accessible.ignored: true
        }
        TooltipText {
            anchors.verticalCenter: parent.verticalCenter
            width: headerRow.width - x - info.width - root.flagGap
            text: qsTrId("networkDetection")
            font: Theme.textTheme.titleSmall.font
            color: Theme.scheme.onSurfaceVariant
        }
        MinIconButton {
            id: info

            objectName: "detectionInfoButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "info"
            text: qsTrId("tip")
            onClicked: Dashboard.status.showDetectionTip()
        }
    }
    FadeThroughBox {
        anchors.top: headerRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        value: root.shown
        delegate: Item {
            id: answer

            required property var value

            width: root.width - 2 * root.bodyInsetX
            height: Math.max(addressText.implicitHeight, root.ringSize)

            CommonCircleLoading {
                visible: answer.value === "loading"
                anchors.verticalCenter: parent.verticalCenter
                width: root.ringSize
                height: root.ringSize
            }
            TooltipText {
                id: addressText

                objectName: "publicIpText"
                visible: answer.value !== "loading"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: answer.value === "address" ? Dashboard.status.publicIp : "timeout"
                font: root.figureStyle.font
                color: answer.value === "address" ? root.figureStyle.color : root.timeoutColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
