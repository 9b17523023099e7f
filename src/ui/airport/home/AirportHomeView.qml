pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The one-button connect view: the status badge, title and description over the shield and its
// ripples, then the mode toggles and the connect card. The rings spread only while protected and shown.
Item {
    id: root

    required property HomeViewModel model

    readonly property real margin: Theme.space.xxLarge
    readonly property real panelInset: 12
    readonly property real panelRadius: Theme.radius.extraLarge
    readonly property real badgeTitleGap: 14
    readonly property real titleDescriptionGap: 8
    readonly property real togglesCardGap: 10
    readonly property real shieldTop: 164
    readonly property int status: root.model.status
    readonly property color statusColor: root.status === HomeViewModel.Connecting ? Theme.palette.connecting
        : root.status === HomeViewModel.Protected ? Theme.palette.protectedGreen : Theme.palette.unprotected
    readonly property bool shown: root.visible && root.Window.visibility !== Window.Hidden
        && root.Window.visibility !== Window.Minimized
    readonly property bool ringing: root.shown && root.status === HomeViewModel.Protected

    Rectangle {
        id: panel

        anchors.fill: parent
        anchors.margins: root.model.mobile ? 0 : root.panelInset
        radius: root.model.mobile ? 0 : root.panelRadius
        color: Theme.palette.page
        clip: true

        Item {
            id: upper

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: lower.top

            RippleField {
                id: ripples

                objectName: "ripples"
                anchors.fill: parent
                visible: root.shown
                running: root.ringing
                color: root.statusColor
                phase: root.status === HomeViewModel.Protected ? RippleField.Protected
                    : root.status === HomeViewModel.Connecting ? RippleField.Connecting : RippleField.Unprotected
                center: Qt.point(shield.x + shield.width / 2, shield.y + shield.height / 2)
            }
            HomeShield {
                id: shield

                x: root.margin + 0.75 * (upper.width - 2 * root.margin) - shield.width / 2
                y: root.margin + root.shieldTop - shield.height / 2
                status: root.status
                statusColor: root.statusColor
            }
            Flickable {
                anchors.fill: parent
                anchors.margins: root.margin
                contentHeight: texts.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: texts

                    width: parent.width

                    HomeStatusBadge {
                        status: root.status
                        statusColor: root.statusColor
                        mobile: root.model.mobile
                        cjk: root.model.cjk
                    }
                    Item {
                        width: 1
                        height: root.badgeTitleGap
                    }
                    HomeTitle {
                        width: texts.width * 0.6
                        status: root.status
                        mobile: root.model.mobile
                        cjk: root.model.cjk
                    }
                    Item {
                        width: 1
                        height: root.titleDescriptionGap
                    }
                    HomeDescription {
                        width: Math.max(120, texts.width * 0.75 - 70)
                        status: root.status
                        cjk: root.model.cjk
                    }
                }
            }
        }
        Column {
            id: lower

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: root.margin
            spacing: root.togglesCardGap

            HomeToggleCards {
                width: lower.width
                model: root.model
            }
            HomeConnectCard {
                width: lower.width
                model: root.model
            }
        }
    }
}
