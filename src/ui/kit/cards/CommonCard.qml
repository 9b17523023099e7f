import QtQuick
import Nelmo

// The kit's card: an outlined surface coloured by its type and selection, with an optional header
// (`label`, `iconName`). Its colours never change with hover, focus, press or being inert; only a plain
// card's outline does while the pointer is over it, it has focus or it is pressed, and only when the card
// is `pressable` (a card the screen gives no action shows no feedback). Children read `contentColor` for
// their text and icons.
KitButton {
    id: root

    enum Type {
        Plain,
        Filled
    }

    property int type: CommonCard.Plain
    property bool selected: false
    property bool pressable: true
    property string label: ""
    property string iconName: ""
    property real radius: Theme.radius.dialog
    // The proxy group headers enter with the kit's entrance.
    property bool enterAnimated: false
    default property alias content: body.data

    readonly property bool plain: root.type === CommonCard.Plain
    readonly property bool outlineActive: root.pressable && (root.hovered || root.down || root.visualFocus)
    readonly property color cardColor: root.selected ? (root.plain ? Theme.scheme.secondaryContainer
                                                                   : Theme.opacity80(Theme.scheme.secondaryContainer))
                                                     : root.plain ? Theme.scheme.surfaceContainerLow
                                                                  : Theme.scheme.surfaceContainerHigh
    readonly property color contentColor: root.selected ? Theme.scheme.onSecondaryContainer
                                                        : Theme.scheme.onSurfaceVariant
    readonly property color outlineColor: {
        if (!root.plain)
            return "transparent"
        if (root.selected)
            return root.outlineActive ? Theme.opacity80(Theme.scheme.primary) : Theme.scheme.primary
        return root.outlineActive ? Theme.opacity60(Theme.scheme.primary) : Theme.scheme.surfaceContainerHighest
    }

    implicitWidth: Math.max(header.item ? header.item.implicitWidth : 0, body.childrenRect.width)
    implicitHeight: (header.item ? header.item.implicitHeight : 0) + body.childrenRect.height
    padding: 0
    hoverEnabled: root.pressable
    focusPolicy: root.pressable ? Qt.StrongFocus : Qt.NoFocus
    // Made only for a card that enters animated: most cards never do.
    property FadeScaleEnter enter: null

    opacity: root.enter ? root.enter.opacityValue : 1
    scale: root.enter ? root.enter.scaleValue : 1
    Accessible.role: root.pressable ? Accessible.Button : Accessible.Grouping
    Accessible.name: root.label !== "" ? root.label : root.text
    Accessible.selected: root.selected

    background: Rectangle {
        radius: root.radius
        color: root.cardColor
        border.width: root.plain ? 1 : 0
        border.color: root.outlineColor
    }
    contentItem: Item {
        // Made only for a card with a label.
        Loader {
            id: header
            active: root.label !== ""
            width: parent.width
            sourceComponent: InfoHeader {
                label: root.label
                iconName: root.iconName
                bottomInset: 0
            }
        }
        Item {
            id: body
            anchors.top: header.item ? header.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    Component.onCompleted: {
        if (root.enterAnimated)
            root.enter = entrance.createObject(root)
    }

    Component {
        id: entrance
        FadeScaleEnter {}
    }
}
