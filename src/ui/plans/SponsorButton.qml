import QtQuick
import Nelmo

// "Go to Sponsor Website" with an open-in-new icon; disabled, and saying why, when this build names no
// sponsor page.
KitButton {
    id: root

    readonly property real buttonRadius: 14

    horizontalPadding: Theme.space.xLarge
    verticalPadding: Theme.space.large
    enabled: SponsorLink.configured
    focusPolicy: Qt.StrongFocus
    text: qsTrId("freePlanSponsorCta")
    Accessible.description: SponsorLink.configured ? "" : qsTrId("planSponsorUnset")

    background: Rectangle {
        radius: root.buttonRadius
        color: root.enabled ? (root.down ? Qt.darker(Theme.palette.brand, 1.1) : Theme.palette.brand)
                            : Theme.withAlpha(Theme.palette.brand, 102)
    }
    contentItem: Item {
        implicitWidth: label.implicitWidth + row.spacing + icon.width
        implicitHeight: Math.max(label.implicitHeight, icon.height)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.space.medium

            Text {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(label.implicitWidth, root.availableWidth - row.spacing - icon.width)
                text: root.text
                elide: Text.ElideRight
                font: Theme.textTheme.labelLarge.withWeight(Font.Bold).font
                color: Theme.palette.white
            }
            KitIcon {
                id: icon

                anchors.verticalCenter: parent.verticalCenter
                name: "open_in_new"
                size: 18
                color: Theme.palette.white
            }
        }
    }
}
