pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The two-segment switch between sign in and sign up: a white pill slides under the shown tab's label.
Rectangle {
    id: root

    // 0 sign in, 1 sign up.
    required property int tab

    readonly property real pillWidth: 108
    readonly property real pillHeight: 34
    readonly property real inset: 4
    readonly property int slideDuration: 280
    readonly property int labelDuration: 220
    readonly property real labelSize: 14

    signal switchTo(int tab)

    implicitWidth: 224
    implicitHeight: 42
    radius: 11
    color: Theme.palette.brandSoft
    // One Tab stop; the arrows switch between the two tabs.
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Keys.onLeftPressed: root.switchTo(0)
    Keys.onRightPressed: root.switchTo(1)

    ShapeShadow {
        shape: pill
        offset: 1
        cornerRadius: pill.radius
        blur: 6
        color: Qt.alpha(Theme.palette.black, 0.06)
    }
    Rectangle {
        id: pill

        x: root.inset + root.tab * root.pillWidth
        y: root.inset
        width: root.pillWidth
        height: root.pillHeight
        radius: Theme.radius.small
        color: Theme.palette.white

        Behavior on x {
            NumberAnimation {
                duration: root.slideDuration
                easing.type: Easing.OutCubic
            }
        }
    }
    Row {
        x: root.inset
        y: root.inset

        Repeater {
            model: [qsTrId("authTabLogin"), qsTrId("authTabRegister")]

            Item {
                id: label

                required property string modelData
                required property int index
                readonly property bool shown: label.index === root.tab

                width: root.pillWidth
                height: root.pillHeight
                Accessible.role: Accessible.PageTab
                Accessible.name: label.modelData
                Accessible.selected: label.shown
                Accessible.onPressAction: root.switchTo(label.index)

                TapHandler {
                    onTapped: root.switchTo(label.index)
                }
                Text {
                    anchors.fill: parent
                    text: label.modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font: Theme.textTheme.labelLarge.withSize(root.labelSize).withWeight(label.shown ? Font.Bold : Font.Medium).font
                    color: label.shown ? Theme.palette.brandDeep : Theme.scheme.onSurfaceVariant
                    Accessible.ignored: true

                    Behavior on color {
                        ColorAnimation {
                            duration: root.labelDuration
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }
    }
}
