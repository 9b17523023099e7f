import QtQuick
import QtQuick.Layouts
import Nelmo

// Before a paid plan is bought while a free one is offered: "Get the free plan" answers "goFree",
// "Continue with balance" "continuePay"; a tap outside gives no answer and the purchase is dropped.
FocusScope {
    id: root

    property real viewWidth: Window.width

    readonly property real maxWidth: 400
    readonly property real sideRoom: 28
    readonly property real bodyPadding: 22
    readonly property real cardRadius: 22
    readonly property real buttonGap: 10

    signal done(var result)

    implicitWidth: Math.min(root.maxWidth, root.viewWidth - 2 * root.sideRoom)
    implicitHeight: band.implicitHeight + title.implicitHeight + body.implicitHeight + 2 * root.bodyPadding
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTrId("paidPlanFreeHintTitle")

    DialogShadow {
        anchors.fill: card
        radius: card.radius
    }
    Rectangle {
        id: card

        anchors.fill: parent
        radius: root.cardRadius
        color: Theme.palette.white
        clip: true

        FreePlanHeaderBand {
            id: band

            width: parent.width
            topRadius: card.radius
        }
        Text {
            id: title

            anchors.top: band.bottom
            x: root.bodyPadding
            width: parent.width - 2 * root.bodyPadding
            text: qsTrId("paidPlanFreeHintTitle")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.textTheme.titleLarge.withWeight(Font.Black).font
            color: Theme.palette.cardInk
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ColumnLayout {
            id: body

            anchors.top: title.bottom
            anchors.topMargin: root.bodyPadding
            x: root.bodyPadding
            width: parent.width - 2 * root.bodyPadding
            spacing: root.buttonGap

            Text {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.space.large
                text: qsTrId("paidPlanFreeHintBody")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.textTheme.bodyMedium.font
                color: Theme.palette.slate
            }
            PayCtaButton {
                Layout.fillWidth: true
                implicitHeight: 46
                text: qsTrId("paidPlanFreeHintGoFree")
                iconName: "bolt"
                onClicked: root.done("goFree")
            }
            KitButton {
                id: continueButton

                Layout.fillWidth: true
                implicitHeight: 44
                focusPolicy: Qt.StrongFocus
                text: qsTrId("paidPlanFreeHintContinue")
                onClicked: root.done("continuePay")

                background: Rectangle {
                    radius: Theme.radius.medium
                    color: continueButton.down || continueButton.hovered ? Theme.palette.restingButton : "transparent"
                }
                contentItem: Text {
                    text: continueButton.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.textTheme.labelLarge.withWeight(Font.DemiBold).font
                    color: Theme.palette.slate
                }
            }
        }
    }
}
