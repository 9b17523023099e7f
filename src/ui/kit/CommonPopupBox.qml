pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// Holds the button that opens a popup menu (its content) and opens the menu beside it: the card's right
// edge 48 right of the button's left edge and its top 8 above the button's top, kept inside the window's
// routes' host (16 from its right and bottom edges), following the button when the window or the page changes. The
// card springs open from its top-right corner over 250 ms; a press outside or Escape closes it.
Item {
    id: root

    property list<PopupMenuEntry> entries
    default property alias target: targetHolder.data
    readonly property bool isOpen: root.popup !== null && root.popup.visible
    // The popup holding the menu card, made at the first opening: a grid of cards makes no menus until one
    // is asked for.
    property Popup popup: null
    // Added to the button's corner at the last opening.
    property point offset: Qt.point(0, 0)

    readonly property int motionDuration: Theme.motion.medium1

    // Counts the openings: the place is read again at each, wherever a scroll, a page's entrance or the
    // layout of a list has moved the box since it was made.
    property int openings: 0

    function open(offset: point) {
        root.offset = offset === undefined ? Qt.point(0, 0) : offset
        root.openings += 1
        if (root.popup === null)
            root.popup = menuPopup.createObject(root)
        root.popup.open()
    }
    function close() {
        if (root.popup !== null)
            root.popup.close()
    }

    implicitWidth: targetHolder.childrenRect.width
    implicitHeight: targetHolder.childrenRect.height

    Item {
        id: targetHolder

        anchors.fill: parent
    }

    Component {
        id: menuPopup

        Popup {
            id: popup

            // The route's progress, 0 to 1, run linearly; the card follows it through the ease-out-back
            // curve both ways, so it overshoots a little.
            property real progress: 0
            readonly property real motion: Curves.valueAt(Curves.easeOutBack, popup.progress)
            // Set from the moment the menu starts to close: a fading menu's entries take no press meant for
            // what shows again under it.
            property bool closing: false
            // Read again whenever the window, the box or its place changes.
            readonly property point place: {
                const area = popup.parent
                if (!area) {
                    return Qt.point(0, 0)
                }
                void (area.width + area.height + root.x + root.y + root.width + root.height + root.openings)
                const corner = root.mapToItem(area, root.offset.x, root.offset.y)
                return KitGeometry.popupCardPosition(corner, Qt.size(popup.width, popup.height),
                                                     Qt.size(area.width, area.height))
            }

            // Inside the window's routes' host, so the menu stays off the window's own title bar.
            parent: Overlays.host !== null ? Overlays.host : Overlay.overlay
            x: popup.place.x
            y: popup.place.y - 0.02 * popup.height * (1 - popup.motion)
            padding: 0
            margins: 0
            modal: false
            enabled: !popup.closing
            focus: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            transformOrigin: Popup.TopRight
            scale: popup.motion
            opacity: Math.min(1, Math.max(0, popup.motion))
            background: null
            contentItem: CommonPopupMenu {
                id: menu

                entries: root.entries
                onCloseRequested: popup.close()
            }

            enter: Transition {
                NumberAnimation {
                    property: "progress"
                    to: 1
                    duration: root.motionDuration
                }
            }
            exit: Transition {
                NumberAnimation {
                    property: "progress"
                    to: 0
                    duration: root.motionDuration
                }
            }

            onAboutToShow: popup.closing = false
            onAboutToHide: popup.closing = true
            onOpened: menu.focusFirst()
        }
    }
}
