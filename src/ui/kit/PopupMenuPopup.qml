pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The popup of a popup box: its menu card, beside the box's button and kept inside the window's routes'
// host, springing open from its top-right corner; a press outside or Escape closes it.
Popup {
    id: popup

    // The box the menu opens beside, which holds the entries and the place of the last opening.
    required property CommonPopupBox box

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
        const box = popup.box
        void (area.width + area.height + box.x + box.y + box.width + box.height + box.openings)
        const corner = box.mapToItem(area, box.offset.x, box.offset.y)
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

        entries: popup.box.entries
        onCloseRequested: popup.close()
    }

    enter: Transition {
        NumberAnimation {
            property: "progress"
            to: 1
            duration: popup.box.motionDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "progress"
            to: 0
            duration: popup.box.motionDuration
        }
    }

    onAboutToShow: popup.closing = false
    onAboutToHide: popup.closing = true
    onOpened: menu.focusFirst()
    // Closed from a sub-menu, the menu opens on its entries next time.
    onClosed: menu.showEntries()
}
