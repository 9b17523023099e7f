pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The bar at the top of a sheet or page: an optional back arrow, the title and the actions, spread across
// its width.
Item {
    id: root

    required property string title
    property bool showsBack: false
    // A close button before the actions.
    property bool showsClose: false
    property bool centerTitle: false
    property list<Item> actions

    readonly property real barHeight: 64
    readonly property real actionsGap: 8

    signal backPressed
    signal closePressed

    implicitHeight: root.barHeight

    IconButton {
        id: back

        visible: root.showsBack
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        text: ToolkitTexts.back
        onClicked: root.backPressed()
    }
    Text {
        id: titleText

        readonly property real leftEdge: root.showsBack ? back.x + back.width + 4 : 16

        x: root.centerTitle ? (root.width - width) / 2 : leftEdge
        width: Math.min(implicitWidth, actionRow.x - 8 - leftEdge)
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        elide: Text.ElideRight
        font: Theme.textTheme.titleLarge.font
        color: Theme.scheme.onSurface
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: root.actionsGap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space.xSmall

        IconButton {
            visible: root.showsClose
            iconName: "close"
            text: ToolkitTexts.close
            onClicked: root.closePressed()
        }
        Row {
            spacing: Theme.space.xSmall
            children: root.actions
        }
    }
}
