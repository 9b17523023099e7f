pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nelmo

// "Claim Your Free Plan": the sponsor's task in three steps and the button that closes the dialog and
// then opens the sponsor's web page. Without a sponsor address in this build the button is disabled and
// says why; a page the browser does not open is told in an error toast.
FocusScope {
    id: root

    property real viewWidth: Window.width
    property real viewHeight: Window.height

    readonly property real maxWidth: 400
    readonly property real sideRoom: 28
    readonly property real heightShare: 0.86
    readonly property real bodyPadding: 22
    readonly property real buttonHeight: 50
    readonly property real rewardTile: 44
    readonly property real cardRadius: 24
    readonly property real rewardRadius: 14

    signal done(var result)

    function goToSponsor() {
        root.done(undefined)
        if (!SponsorLink.open()) {
            AppToast.show(qsTrId("planSponsorOpenFailed"), AppToast.Error)
        }
    }

    implicitWidth: Math.min(root.maxWidth, root.viewWidth - 2 * root.sideRoom)
    implicitHeight: Math.min(band.implicitHeight + body.implicitHeight + 2 * root.bodyPadding,
                             root.viewHeight * root.heightShare)
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTrId("freePlanSponsorDialogTitle")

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
        ScrollBody {
            id: scroller

            anchors.top: band.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            focus: true
            contentHeight: body.implicitHeight + 2 * root.bodyPadding

            ColumnLayout {
                id: body

                x: root.bodyPadding
                y: root.bodyPadding
                width: scroller.width - 2 * root.bodyPadding
                spacing: 0

                Text {
                    Layout.fillWidth: true
                    text: qsTrId("freePlanSponsorDialogTitle")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.textTheme.titleLarge.withWeight(Font.Black).font
                    color: Theme.palette.cardInk
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    text: qsTrId("freePlanSponsorDialogSubtitle")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.palette.slate
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    implicitHeight: rewardRow.implicitHeight + 2 * Theme.space.large
                    radius: root.rewardRadius
                    color: Theme.palette.mint
                    border.width: 1
                    border.color: Theme.withAlpha(Theme.palette.protectedGreen, 77)

                    RowLayout {
                        id: rewardRow

                        anchors.fill: parent
                        anchors.margins: Theme.space.large
                        spacing: Theme.space.large

                        Rectangle {
                            implicitWidth: root.rewardTile
                            implicitHeight: root.rewardTile
                            radius: Theme.radius.medium
                            color: Theme.palette.brand

                            KitIcon {
                                anchors.centerIn: parent
                                name: "bolt"
                                color: Theme.palette.white
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.space.xxSmall

                            Text {
                                text: qsTrId("freePlanSponsorRewardLabel")
                                font: Theme.textTheme.labelSmall.withWeight(Font.Bold).font
                                color: Theme.palette.brand
                            }
                            Text {
                                Layout.fillWidth: true
                                text: qsTrId("freePlanSponsorRewardDetail")
                                wrapMode: Text.Wrap
                                font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
                                color: Theme.palette.cardInk
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    spacing: Theme.space.large

                    SponsorStep {
                        Layout.fillWidth: true
                        number: 1
                        text: qsTrId("freePlanSponsorStep1")
                    }
                    SponsorStep {
                        Layout.fillWidth: true
                        number: 2
                        text: qsTrId("freePlanSponsorStep2")
                    }
                    SponsorStep {
                        Layout.fillWidth: true
                        number: 3
                        text: qsTrId("freePlanSponsorStep3")
                        highlighted: true
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.space.xSmall
                    implicitHeight: noteRow.implicitHeight + 2 * Theme.space.large
                    radius: Theme.radius.medium
                    color: Theme.palette.noteFill
                    border.width: 1
                    border.color: Theme.palette.noteBorder

                    RowLayout {
                        id: noteRow

                        anchors.fill: parent
                        anchors.margins: Theme.space.large
                        spacing: Theme.space.medium

                        KitIcon {
                            Layout.alignment: Qt.AlignTop
                            name: "info_outline"
                            size: 18
                            color: Theme.palette.amber
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTrId("freePlanSponsorAccountNote")
                            wrapMode: Text.Wrap
                            font: Theme.textTheme.bodySmall.font
                            color: Theme.palette.featuredInk
                        }
                    }
                }
                SponsorButton {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    implicitHeight: root.buttonHeight
                    onClicked: root.goToSponsor()
                }
            }
        }
        IconButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: Theme.space.xSmall
            anchors.rightMargin: Theme.space.xSmall
            iconName: "close"
            text: ToolkitTexts.close
            background: Rectangle {
                radius: height / 2
                color: Theme.withAlpha(Theme.palette.white, 230)
            }
            onClicked: root.done(undefined)
        }
    }
}
