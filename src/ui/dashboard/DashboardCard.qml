import QtQuick
import Nelmo

// The frame of a dashboard card: the kit's card as tall as its rows of the dashboard's grid, with its
// title row (icon, title and, at the end, `headerActions`) drawn by the card itself; a card without a
// title draws all of its content. Pressing shows the
// card's press feedback and runs `pressed`, which does nothing unless the card says otherwise.
CommonCard {
    id: root

    required property string title
    required property int rows
    property string titleIcon: ""
    property list<Item> headerActions
    default property alias cardContent: body.data
    // The style of a card's figures: the body style one point larger and lighter.
    readonly property var figureStyle: Theme.textTheme.bodyMedium.adjustSize(1).withColor(
                                           Theme.scheme.onSurface).toLight()
    readonly property real bodyInsetX: Theme.measure.baseInfoInsets.left
    readonly property real bodyInsetBottom: Theme.measure.baseInfoInsets.bottom

    implicitHeight: Theme.measure.widgetHeight(root.rows)
    Accessible.name: root.title

    InfoHeader {
        id: header

        visible: root.title !== ""
        width: root.width
        height: visible ? implicitHeight : 0
        label: root.title
        iconName: root.titleIcon
        actions: root.headerActions
    }
    Item {
        id: body

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.bodyInsetX
        anchors.rightMargin: root.bodyInsetX
        height: Math.max(0, root.height - header.height - root.bodyInsetBottom)
        y: header.height
    }
}
