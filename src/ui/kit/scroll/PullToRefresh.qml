import QtQuick
import Nelmo

// Pull to refresh for a list. Lay it over the list (`anchors.fill: list`, `target: list`); it asks for
// a refresh (`refresh()`) when the list is dragged down past its top far enough and let go, when the
// wheel turns up far enough while the list is at its top, on F5, or through its round "Refresh" button,
// which appears as the list is pulled, takes the keyboard's focus in the Tab order and carries the
// accessible "Refresh" action. While `refreshing` the button spins and every further ask is ignored.
Item {
    id: root

    required property Flickable target
    property bool refreshing: false
    // The accent of the arrow and the spinner.
    property color color: Theme.scheme.primary
    readonly property alias pull: gesture

    // The button waits above the top, where it takes no click.
    clip: true
    signal refresh

    function request() {
        if (root.enabled && !root.refreshing)
            root.refresh()
    }

    PullRefreshGesture {
        id: gesture
    }
    // The list is dragged past its top (it stops there otherwise).
    Binding {
        target: root.target
        property: "boundsBehavior"
        value: Flickable.DragOverBounds
    }
    Connections {
        target: root.target

        function onVerticalOvershootChanged() {
            if (root.target.dragging && !root.refreshing)
                gesture.drag(-root.target.verticalOvershoot)
        }
        function onDraggingChanged() {
            if (!root.target.dragging && gesture.release())
                root.request()
        }
    }
    // The wheel turned up at the top pulls; any other turn goes on to the list below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const up = wheel.angleDelta.y > 0 || wheel.pixelDelta.y > 0;
            if (!up || !root.target.atYBeginning || root.refreshing) {
                gesture.reset();
                wheel.accepted = false;
                return;
            }
            wheelPause.restart();
            if (gesture.wheel(wheel.angleDelta.y, wheel.pixelDelta.y))
                root.request();
        }
    }
    // A wheel that stops short lets the pull go.
    Timer {
        id: wheelPause
        interval: Theme.motion.medium2
        onTriggered: gesture.reset()
    }
    Shortcut {
        sequence: "F5"
        // One list at a time takes the key: two enabled at once would both stay silent.
        enabled: root.enabled && root.visible && !root.refreshing
        onActivated: root.request()
    }

    KitButton {
        id: button
        objectName: "refreshButton"

        readonly property bool shown: root.refreshing || gesture.distance > 0 || button.visualFocus

        x: (root.width - button.width) / 2
        y: root.refreshing || button.visualFocus ? Theme.space.medium
                                                 : Math.min(gesture.distance, gesture.threshold) - button.height
        width: 40
        height: 40
        opacity: button.shown ? 1 : 0
        text: qsTrId("inviteRefresh")
        focusPolicy: Qt.TabFocus
        onClicked: root.request()

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.motion.short3
            }
        }

        background: Rectangle {
            radius: height / 2
            color: Theme.scheme.surfaceContainerHigh
            // A hairline that sets the button off the rows; the window's focus ring shows the focus.
            border.width: 1
            border.color: Theme.scheme.outlineVariant
        }
        contentItem: Item {
            id: face
            KitIcon {
                id: arrow
                x: (face.width - arrow.width) / 2
                y: (face.height - arrow.height) / 2
                visible: !root.refreshing
                name: "refresh"
                size: 22
                color: root.color
                opacity: gesture.armed ? 1 : 0.6
                rotation: gesture.progress * 360
            }
            LoadingSpinner {
                id: spinner
                x: (face.width - spinner.width) / 2
                y: (face.height - spinner.height) / 2
                visible: root.refreshing
                width: 24
                height: 24
                strokeWidth: 2.5
                color: root.color
            }
        }
    }
}
