pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Nelmo

// A pill that shows the chosen item and opens its list in the overlay, below the pill or, near the
// bottom of the window with more room above, over it (KitGeometry.pillListRoom). Items are maps with a
// "label", an optional "description" and an optional leading badge ("icon" in "color"). A press outside
// the list or Escape closes it; a row chooses its item, and `activated` fires only for another item.
KitButton {
    id: root

    // The items: each a map of "label", and optionally "description", "icon" and "color".
    property var items: []
    property int currentIndex: 0
    // Whether the list opened upward at its last opening.
    readonly property bool openedUpward: listPopup.upward
    readonly property bool listOpen: listPopup.visible
    // The list's popup, for tests.
    readonly property alias popup: listPopup

    readonly property var current: root.currentIndex >= 0 && root.currentIndex < root.items.length
                                   ? root.items[root.currentIndex] : ({})
    readonly property int openDuration: 160
    readonly property int closeDuration: 120
    readonly property int arrowDuration: 180
    readonly property int borderDuration: 160
    readonly property real badgeSize: 28
    readonly property real closedBorder: 1
    readonly property real openBorder: 1.6

    signal activated(int index)

    function openList() {
        if (root.width <= 0 || root.height <= 0)
            return
        listPopup.open()
    }
    function choose(index: int) {
        listPopup.close()
        if (index !== root.currentIndex)
            root.activated(index)
    }

    implicitWidth: 240
    implicitHeight: Math.max(48, pillRow.implicitHeight + root.topPadding + root.bottomPadding)
    padding: Theme.space.small
    leftPadding: Theme.space.medium
    rightPadding: Theme.space.small
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ComboBox
    Accessible.name: root.current.label ?? ""
    Accessible.description: root.text
    onClicked: listPopup.visible ? listPopup.close() : root.openList()

    background: Rectangle {
        radius: Theme.radius.large
        color: Theme.scheme.surface
        border.width: root.listOpen ? root.openBorder : root.closedBorder
        border.color: root.listOpen ? Theme.palette.brand : Theme.palette.fieldBorder

        Behavior on border.width {
            NumberAnimation {
                duration: root.borderDuration
            }
        }
        Behavior on border.color {
            ColorAnimation {
                duration: root.borderDuration
            }
        }
    }
    contentItem: Row {
        id: pillRow

        spacing: Theme.space.small

        PillBadge {
            visible: (root.current.icon ?? "") !== ""
            anchors.verticalCenter: parent.verticalCenter
            size: root.badgeSize
            icon: root.current.icon ?? ""
            tint: root.current.color ?? Theme.scheme.primary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: pillRow.width - arrow.width - pillRow.spacing
                   - ((root.current.icon ?? "") !== "" ? root.badgeSize + pillRow.spacing : 0)
            text: root.current.label ?? ""
            font: Theme.textTheme.bodyLarge.font
            color: Theme.scheme.onSurface
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        KitIcon {
            id: arrow

            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"
            rotation: root.listOpen ? 180 : 0

            Behavior on rotation {
                NumberAnimation {
                    duration: root.arrowDuration
                }
            }
        }
    }

    T.Popup {
        id: listPopup

        // Read at each opening: where the list may go and whether it goes up.
        property rect room: Qt.rect(0, 0, 0, 0)
        property bool upward: false

        parent: Overlays.host !== null ? Overlays.host : Overlay.overlay
        x: listPopup.room.x
        y: listPopup.upward ? listPopup.room.y + listPopup.room.height - listPopup.height : listPopup.room.y
        width: listPopup.room.width
        height: Math.min(rows.contentHeight + 2 * listPopup.padding, listPopup.room.height)
        padding: Theme.space.xSmall
        modal: false
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        transformOrigin: listPopup.upward ? Item.Bottom : Item.Top
        onAboutToShow: {
            const area = listPopup.parent
            const corner = root.mapToItem(area, 0, 0)
            listPopup.room = KitGeometry.pillListRoom(Qt.rect(corner.x, corner.y, root.width, root.height),
                                                      area.height)
            listPopup.upward = listPopup.room.y < corner.y
        }
        onOpened: rows.forceActiveFocus()

        enter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: root.openDuration
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                property: "scale"
                from: 0.96
                to: 1
                duration: root.openDuration
                easing.type: Easing.OutCubic
            }
        }
        exit: Transition {
            NumberAnimation {
                property: "opacity"
                to: 0
                duration: root.closeDuration
                easing.type: Easing.InCubic
            }
            NumberAnimation {
                property: "scale"
                to: 0.96
                duration: root.closeDuration
                easing.type: Easing.InCubic
            }
        }

        background: Item {
            ShapeShadow {
                shape: panel
                offset: 2
                cornerRadius: panel.radius
                blur: 12
                color: Theme.palette.cardShadow
            }
            Rectangle {
                id: panel

                anchors.fill: parent
                radius: Theme.radius.large
                color: Theme.scheme.surface
                border.width: root.closedBorder
                border.color: Theme.palette.divider
            }
        }
        contentItem: ListView {
            id: rows

            objectName: "pillList"
            clip: true
            model: root.items
            currentIndex: root.currentIndex
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Keys.onReturnPressed: root.choose(rows.currentIndex)
            Keys.onEnterPressed: root.choose(rows.currentIndex)

            delegate: PillDropdownRow {
                id: row

                required property int index

                width: rows.width
                chosen: row.index === root.currentIndex
                onClicked: root.choose(row.index)
            }
        }
    }
}
