pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A row that opens the options dialog: `changed` hands over the option chosen there, or undefined when
// the dialog was dismissed.
ListItem {
    id: root

    property string dialogTitle: root.title
    property var options: []
    property var value
    // The text shown for an option.
    property var textOf: option => String(option)

    signal changed(var option)

    Accessible.role: Accessible.ComboBox
    onTapped: Overlays.host.showCommonDialog(optionsDialog, {
            title: root.dialogTitle,
            options: root.options,
            value: root.value,
            textOf: root.textOf
        }, option => {
            // The row may have gone while its dialog was up.
            if (root) {
                root.changed(option)
            }
        })

    Component {
        id: optionsDialog

        OptionsDialog {
            objectName: "optionsDialog"
        }
    }
}
