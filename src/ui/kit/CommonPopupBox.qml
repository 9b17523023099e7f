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
    // is asked for, and its type is loaded only then.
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
            root.popup = Qt.createComponent("PopupMenuPopup.qml").createObject(root, {
                box: root
            })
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
}
