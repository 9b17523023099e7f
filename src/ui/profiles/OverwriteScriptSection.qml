pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The script choice of the override page: one card per stored script with a radio that a second tap
// switches off again, and a card that leads to the scripts page.
Column {
    id: root

    required property OverwriteViewModel overwrite

    readonly property real sidePadding: Theme.space.xLarge

    objectName: "scriptSection"

    Item {
        width: 1
        height: Theme.space.xxLarge
    }
    InfoHeader {
        width: root.width
        label: qsTrId("overrideScript")
    }
    Item {
        width: 1
        height: Theme.space.small
    }
    Repeater {
        model: root.overwrite

        delegate: Item {
            id: scriptRow

            required property string scriptId
            required property string label
            required property bool chosen

            width: root.width
            height: scriptCard.height + 2 * Theme.space.xSmall

            CommonCard {
                id: scriptCard

                x: root.sidePadding
                y: Theme.space.xSmall
                width: scriptRow.width - 2 * root.sidePadding
                type: CommonCard.Filled
                radius: Theme.radius.card
                pressable: false

                RadioListItem {
                    width: scriptCard.width
                    title: scriptRow.label
                    checked: scriptRow.chosen
                    onTapped: root.overwrite.chooseScript(scriptRow.scriptId)
                }
            }
        }
    }
    OverwriteLinkCard {
        objectName: "configureScripts"
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        caption: qsTrId("goToConfigureScript")
        onClicked: Overlays.host.pushPage(Qt.createComponent("ScriptsView.qml"), {}, null)
    }
}
