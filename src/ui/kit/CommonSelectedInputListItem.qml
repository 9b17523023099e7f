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
    trailing: RowCheckBox {
        name: root.title
        checked: root.isSelected
        enabled: !root.isDecorator
        onToggled: root.selected()
    }
    onPressed: {
        if (root.isSelecting) {
            root.selected()
        } else {
            root.edited()
        }
    }
}
