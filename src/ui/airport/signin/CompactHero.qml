import QtQuick
import Nelmo

// The hero of the compact sign-in screen: the mark, the title on one line and at most three lines of
// description over the dark gradient; in a short window the mark alone.
Item {
    id: root

    property bool markOnly: false
    readonly property real padding: root.markOnly ? Theme.space.large : Theme.space.xxLarge
    readonly property int descriptionLines: 3

    implicitHeight: column.implicitHeight + 2 * root.padding

    HeroBackground {
        anchors.fill: parent
    }
    PaddedColumn {
        id: column

        padding: root.padding

        HeroMarkRow {}
        Text {
            visible: !root.markOnly
            width: column.width
            text: qsTrId("authHeroTitle").replace(/\n/g, "")
            wrapMode: Text.Wrap
            font: Theme.textTheme.titleLarge.withWeight(Font.ExtraBold).font
            color: Theme.palette.white
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            visible: !root.markOnly
            width: column.width
            text: qsTrId("authHeroDesc")
            wrapMode: Text.Wrap
            maximumLineCount: root.descriptionLines
            elide: Text.ElideRight
            font: Theme.textTheme.bodyMedium.font
            color: Qt.alpha(Theme.palette.white, 0.72)
        }
    }
}
