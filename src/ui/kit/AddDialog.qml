pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A value to enter, and a key before it when `keyField` is given. Each field's validator speaks first;
// an empty field is refused with "<Key|Value> cannot be empty". Confirm (or Enter in the value field)
// closes with the value, or with { key, value } when there is a key.
CommonDialog {
    id: root

    // Each { label, value, validator }: the field's label, its first text and its check.
    property var keyField: null
    required property var valueField

    function fieldCheck(field: var, emptyLabel: string): var {
        return text => {
            const error = field.validator ? field.validator(text) : ""
            if (error) {
                return error
            }
            return text !== "" ? "" : qsTrId("emptyTip").arg(emptyLabel)
        }
    }
    function submit() {
        const keyValid = root.keyField === null || keyInput.validate()
        if (!valueInput.validate() || !keyValid) {
            return
        }
        root.done(root.keyField === null ? valueInput.text : {
            key: keyInput.text,
            value: valueInput.text
        })
    }

    actions: [
        DialogButton {
            text: qsTrId("confirm")
            onClicked: root.submit()
        }
    ]

    Column {
        width: parent.width
        spacing: Theme.space.xLarge
        // The first field's risen label stays inside the content, which clips.
        topPadding: (root.keyField !== null ? keyInput : valueInput).labelOverhang

        OutlinedTextField {
            id: keyInput

            visible: root.keyField !== null
            width: parent.width
            focus: root.keyField !== null
            maximumLines: 3
            initialText: root.keyField ? root.keyField.value || "" : ""
            labelText: root.keyField ? root.keyField.label : ""
            validator: root.keyField ? root.fieldCheck(root.keyField, qsTrId("key")) : null
        }
        OutlinedTextField {
            id: valueInput

            width: parent.width
            focus: root.keyField === null
            maximumLines: 3
            initialText: root.valueField.value || ""
            labelText: root.valueField.label
            validator: root.fieldCheck(root.valueField, qsTrId("value"))
            onSubmitted: root.submit()
        }
    }
}
