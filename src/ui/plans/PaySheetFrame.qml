import QtQuick
import QtQuick.Layouts
import Nelmo

// The frame both payment dialogs share: at most 460 wide and 86 % of the window high, rounded, a top bar
// with the close button, a middle that scrolls, and a footer that stays.
FocusScope {
    id: root

    required property string title
    default property alias body: bodyColumn.data
    property alias footer: footerHolder.data
    property bool closeEnabled: true
    property real viewWidth: Window.width
    property real viewHeight: Window.height

    readonly property real maxWidth: 460
    readonly property real sideRoom: 24
    readonly property real heightShare: 0.86
    readonly property real bodyPadding: 20
    readonly property real chromeHeight: topBar.implicitHeight + footerHolder.implicitHeight

    signal closeRequested

    implicitWidth: Math.min(root.maxWidth, root.viewWidth - 2 * root.sideRoom)
    implicitHeight: Math.min(root.chromeHeight + bodyColumn.implicitHeight + 2 * root.bodyPadding,
                             root.viewHeight * root.heightShare)
    Accessible.role: Accessible.Dialog
    Accessible.name: root.title

    DialogShadow {
        anchors.fill: card
        radius: card.radius
    }
    Rectangle {
        id: card

        anchors.fill: parent
        radius: Theme.radius.dialog
        color: Theme.palette.white
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: topBar

            Layout.fillWidth: true
            implicitHeight: closeButton.implicitHeight + Theme.space.medium

            IconButton {
                id: closeButton

                anchors.right: parent.right
                anchors.rightMargin: Theme.space.medium
                anchors.bottom: parent.bottom
                iconName: "close"
                text: ToolkitTexts.close
                enabled: root.closeEnabled
                onClicked: root.closeRequested()
            }
        }
        ScrollBody {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            contentHeight: bodyColumn.implicitHeight + 2 * root.bodyPadding

            ColumnLayout {
                id: bodyColumn

                x: root.bodyPadding
                y: root.bodyPadding
                width: scroller.width - 2 * root.bodyPadding
                spacing: Theme.space.large
            }
        }
        Item {
            id: footerHolder

            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
    }
}
