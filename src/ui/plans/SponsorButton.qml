import QtQuick
import QtQuick.Templates as T
import Nelmo

// "Go to Sponsor Website" with an open-in-new icon; disabled, and saying why, when this build names no
// sponsor page.
T.Button {
    id: root

    readonly property real buttonRadius: 14

    enabled: SponsorLink.configured
    focusPolicy: Qt.StrongFocus
    text: qsTrId("freePlanSponsorCta")
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.description: SponsorLink.configured ? "" : qsTrId("planSponsorUnset")

    background: Rectangle {
        radius: root.buttonRadius
        color: root.enabled ? (root.down ? Qt.darker(Theme.palette.brand, 1.1) : Theme.palette.brand)
                            : Theme.withAlpha(Theme.palette.brand, 102)
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: Theme.space.medium

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Theme.textTheme.labelLarge.withWeight(Font.Bold).font
                color: Theme.palette.white
            }
            KitIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "open_in_new"
                size: 18
                color: Theme.palette.white
            }
        }
    }
}
