pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A grouped row that can be selected and edited: its check box selects it; a press edits it, or, while
// the list is selecting, selects it too. The floating copy of a dragged row ignores presses.
CommonInputListItem {
    id: root

    property bool isSelecting: false

    signal selected
    signal edited

    pressable: !root.isDecorator
    trailing: CommonCheckBox {
        id: check

        width: 24
        height: 24
        text: root.title
        checked: root.isSelected
        enabled: !root.isDecorator
        // Asks the owner, then shows its answer again.
        onToggled: {
            root.selected()
            check.checked = Qt.binding(() => root.isSelected)
        }
    }
    onPressed: {
        if (root.isSelecting) {
            root.selected()
        } else {
            root.edited()
        }
    }
}
