import QtQuick
import Nelmo

// A hero card's main button: the accent gradient, a white icon and a heavy white label of at most two
// lines; as wide as its content, never wider than the window less 44 px, nor than 340 px.
KitButton {
    id: root

    required property string iconName
    property bool compact: false

    readonly property real maxWidth: Math.max(0, Math.min(Window.width - 44, 340))
    readonly property real ctaPadding: root.compact ? 13 : 16
    readonly property real sidePadding: 22
    readonly property real iconSize: root.compact ? 18 : 20

    implicitWidth: Math.min(root.maxWidth, root.iconSize + Theme.space.medium + labelMetrics.advanceWidth
                            + 2 * root.sidePadding)
    implicitHeight: label.implicitHeight + 2 * root.ctaPadding
    focusPolicy: Qt.StrongFocus

    background: Rectangle {
        radius: root.compact ? Theme.radius.medium : 15
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Theme.palette.brand
            }
            GradientStop {
                position: 1
                color: Theme.palette.ctaEnd
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.withAlpha(Theme.palette.white, root.down ? 51 : root.hovered ? 26 : 0)
        }
    }
    contentItem: Item {
        TextMetrics {
            id: labelMetrics

            text: root.text
            font: label.font
        }
        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.space.medium

            KitIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: root.iconSize
                color: Theme.palette.white
            }
            Text {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(labelMetrics.advanceWidth + 1,
                                root.width - 2 * root.sidePadding - root.iconSize - row.spacing)
                text: root.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                font: Theme.textTheme.titleMedium.withWeight(Font.Black).font
                color: Theme.palette.white
                Accessible.ignored: true
            }
        }
    }
}
