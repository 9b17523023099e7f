import QtQuick
import Nelmo

// Every group of the tab bar as a card, the current one marked: choosing one moves to its tab, keeps it
// as the current group and closes the sheet.
AdaptiveSheetScaffold {
    id: root

    required property GroupTabsModel tabs

    readonly property real sheetPadding: Theme.space.xLarge
    readonly property real cardSpacing: 8

    title: qsTrId("proxyGroup")

    ScrollBody {
        anchors.fill: parent
        focus: true
        contentHeight: cards.height + 2 * root.sheetPadding

        Flow {
            id: cards
            x: root.sheetPadding
            y: root.sheetPadding
            width: parent.width - 2 * root.sheetPadding
            spacing: root.cardSpacing

            Repeater {
                model: root.tabs

                SettingTextCard {
                    required property string name
                    required property int index

                    cardText: name
                    selected: index === root.tabs.currentIndex
                    onClicked: {
                        root.tabs.select(index)
                        root.done(name)
                    }
                }
            }
        }
    }
}
