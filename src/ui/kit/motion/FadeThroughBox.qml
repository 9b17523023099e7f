import QtQuick
import Nelmo

// Swaps its child with the fade-through motion when `value` changes (300 ms): the old child fades out
// during the first 35 %, the new one fades in and grows from 0.92 during the rest. An unchanged value
// keeps the child as it is. Aligned centre-left unless told otherwise.
ChildSwitcher {
    id: root

    duration: Theme.motion.medium2
    alignment: Qt.AlignLeft | Qt.AlignVCenter
    enteringLook: function (item, progress) {
        const shown = Math.max(0, (progress - 0.35) / 0.65)
        item.opacity = shown
        item.scale = 0.92 + 0.08 * shown
    }
    leavingLook: function (item, progress) {
        item.opacity = 1 - Math.min(1, progress / 0.35)
    }
}
