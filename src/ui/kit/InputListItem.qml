pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A row that opens the input dialog, validating as the user types: `changed` hands over the text entered
// there (or the reset value), or undefined when the dialog was dismissed.
ListItem {
    id: root

    property string dialogTitle: root.title
    property string value
    property string suffixText
    // The value the dialog's Reset button gives; undefined for no Reset button.
    property var resetValue: undefined
    property var validator: null

    signal changed(var text)

    onTapped: Overlays.host.showCommonDialog(inputDialog, {
            title: root.dialogTitle,
            value: root.value,
            suffixText: root.suffixText,
            resetValue: root.resetValue,
            validator: root.validator
        }, text => {
            // The row may have gone while its dialog was up.
            if (root) {
                root.changed(text)
            }
        })

    Component {
        id: inputDialog

        InputDialog {}
    }
}
