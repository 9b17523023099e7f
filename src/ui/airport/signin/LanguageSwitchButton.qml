import QtQuick
import QtQuick.Controls
import Nelmo

// The language pill of the sign-in screen: the chosen language's name; a tap opens the choice.
KitButton {
    id: root

    readonly property real labelMaxWidth: 120

    implicitHeight: 36
    horizontalPadding: 14
    hoverEnabled: true
    text: Airport.languages.currentLabel
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("language")
    Accessible.description: root.text
    ToolTip.visible: root.hovered
    ToolTip.text: qsTrId("language")
    ToolTip.delay: 500
    // The dialog's file is loaded at the first press, not with the sign-in page.
    onClicked: Overlays.host.showCommonDialog(Qt.createComponent("LanguageDialog.qml"), {}, null)

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.space.small

            KitIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "language"
                size: 18
                color: Theme.palette.brand
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.labelMaxWidth)
                text: root.text
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textTheme.labelLarge.font
                color: Theme.palette.brandDeep
            }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: root.hovered ? Theme.palette.brandSoft : Theme.palette.white
        border.width: 1
        border.color: Theme.withAlpha(Theme.palette.brand, 60)
    }
}
