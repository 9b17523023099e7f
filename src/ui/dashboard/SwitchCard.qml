import QtQuick
import QtQuick.Controls
import Nelmo

// A switch card: its title row, then "Options" and the switch. Pressing the card anywhere but on the
// switch opens its options sheet.
DashboardCard {
    id: root

    required property bool switchedOn
    // The options sheet's content (an AdaptiveSheetScaffold).
    required property Component options
    readonly property var optionsStyle: Theme.textTheme.titleSmall.adjustSize(-2).withColor(
                                            Theme.scheme.onSurfaceVariant).toLight()

    signal flipped(bool value)

    rows: 1
    titleIcon: "stacked_line_chart"
    onClicked: Overlays.host.showSheet(root.options, {}, null)

    TooltipText {
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("options")
        font: root.optionsStyle.font
        color: root.optionsStyle.color
    }
    KitSwitch {
        id: toggle

        objectName: "cardSwitch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        checked: root.switchedOn
        checkable: false
        Accessible.name: root.title
        onClicked: root.flipped(!root.switchedOn)
    }
}
