import QtQuick
import Nelmo

// Swaps a floating action button with a spin, fade and scale when `value` changes (300 ms): the new
// button turns from 0.8 to a full turn while it grows (overshooting, ease-out-back), the old one shrinks
// with a short wind-up (ease-in-back).
ChildSwitcher {
    id: root

    function look(item: Item, curved: real) {
        item.rotation = -360 * 0.2 * (1 - curved)
        item.opacity = 0.6 + 0.4 * curved
        item.scale = curved
    }

    duration: Theme.motion.medium2
    alignment: Qt.AlignCenter
    enteringLook: function (item, progress) {
        root.look(item, Curves.valueAt(Curves.easeOutBack, progress))
    }
    leavingLook: function (item, progress) {
        root.look(item, Curves.valueAt(Curves.easeInBack, 1 - progress))
    }
}
