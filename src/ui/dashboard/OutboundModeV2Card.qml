import QtQuick
import Nelmo

// The outbound mode as a segmented bar over a strip in the mode's colour: secondary container for rule,
// the darkened primary container for global, tertiary container for direct.
CommonCard {
    id: root

    readonly property var modeColors: ({
            rule: Theme.scheme.secondaryContainer,
            global: Theme.darken3PrimaryContainer,
            direct: Theme.scheme.tertiaryContainer
        })
    readonly property color modeColor: root.modeColors[Dashboard.controls.mode] ?? Theme.scheme.secondaryContainer
    readonly property int stripAlpha: 128
    readonly property real stripHeight: Theme.measure.ap(8)
    readonly property real inset: Theme.measure.baseInfoInsets.left

    pressable: false
    implicitHeight: Theme.measure.widgetHeight(1)
    Accessible.name: qsTrId("outboundMode")

    CommonTabBar {
        id: bar

        objectName: "modeBar"
        x: root.inset
        y: (parent.height - height - root.stripHeight) / 2
        width: root.width - 2 * root.inset
        keys: Dashboard.controls.modes
        labelOf: mode => qsTr(mode, "computed")
        value: Dashboard.controls.mode
        thumbColor: root.modeColor
        onChosen: mode => Dashboard.controls.changeMode(mode)
    }
    Rectangle {
        objectName: "modeStrip"
        anchors.top: bar.bottom
        width: parent.width
        height: root.stripHeight
        color: Theme.withAlpha(root.modeColor, root.stripAlpha)
    }
}
