import QtQuick
import Nelmo

// The sub-header of one region: its flag or emoji in the emoji font, its name (a country for a code or
// flag), and a thin line over the rest of the width. The members without a region stand under "Other".
Item {
    id: root

    required property string regionKey

    readonly property real rowHeight: 40
    readonly property real emojiSize: 16
    readonly property real nameSize: 17
    readonly property real emojiGap: 6
    readonly property real lineGap: 8
    readonly property color lineColor: Theme.palette.divider
    readonly property string emoji: ProxiesScreen.regionEmoji(root.regionKey)

    objectName: "regionSubHeader"
    height: root.rowHeight
    Accessible.role: Accessible.Heading
    Accessible.name: name.text

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 0

        // Drawn from the emoji images made once per process: a text in the emoji font decodes the flag's
        // image again each time a sub-header scrolls in.
        EmojiText {
            id: flag
            visible: root.emoji !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.emoji
            font.pixelSize: root.emojiSize
            color: Theme.scheme.onSurface
            Accessible.ignored: true
        }
        Item {
            visible: flag.visible
            width: root.emojiGap
            height: 1
        }
        Text {
            id: name
            objectName: "regionName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - (flag.visible ? flag.width + root.emojiGap : 0)
                            - root.lineGap)
            text: root.regionKey !== "" ? ProxiesScreen.regionName(root.regionKey) : qsTrId("other")
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.textTheme.titleMedium.withSize(root.nameSize).withWeight(Font.ExtraBold).font
            color: Theme.scheme.onSurface
        }
        Item {
            width: root.lineGap
            height: 1
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - x)
            height: 1
            color: root.lineColor
        }
    }
}
