import QtQuick
import Nelmo

// The mark and the product name at the top of the hero.
Row {
    spacing: Theme.space.large

    AuthMark {
        size: 36
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "NELMO"
        font: Theme.textTheme.titleLarge.withWeight(Font.ExtraBold).font
        color: Theme.palette.white
    }
}
