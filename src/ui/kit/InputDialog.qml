pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// One text to enter: closes with the text when it is valid (Submit or Enter), with `resetValue` through
// Reset, or is dismissed. Reset is offered only when the dialog opens with another text than the reset
// value. An obscured text (a password) leaves the field as soon as the dialog has answered or goes.
CommonDialog {
    id: root

    property string value
    property string labelText
    property string hintText
    property string suffixText
    // What Reset gives; undefined for no Reset button.
    property var resetValue: undefined
    // Gives the error text for a text, or an empty text when it is valid.
    property var validator: null
    // Validates as the user types; otherwise on Submit.
    property bool autovalidate: true
    // Hides the typed characters and keeps to one line.
    property bool obscureText: false
    // Shown above the field when not empty.
    property string message

    readonly property bool offersReset: root.resetValue !== undefined && root.resetValue !== null
                                        && root.value !== root.resetValue

    function submit() {
        if (field.validate()) {
            root.done(field.text)
        }
    }
    function forgetObscuredText() {
        if (root.obscureText) {
            field.setText("")
        }
    }

    onDone: root.forgetObscuredText()
    Component.onDestruction: root.forgetObscuredText()

    actions: [
        DialogButton {
            visible: root.offersReset
            text: qsTrId("reset")
            onClicked: root.done(root.resetValue)
        },
        DialogButton {
            text: qsTrId("submit")
            onClicked: root.submit()
        }
    ]

    // The field's risen label stays inside the content, which clips; a message above leaves room enough.
    Column {
        width: parent.width
        spacing: Theme.space.large
        topPadding: root.message === "" ? field.labelOverhang : 0

        Text {
            visible: root.message !== ""
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.contentFont
            color: root.contentColor
            Accessible.role: Accessible.StaticText
            Accessible.name: root.message
        }

        OutlinedTextField {
            id: field

            width: parent.width
            focus: true
            initialText: root.value
            labelText: root.labelText
            // A field without a label, such as the administrator password's, is named by the dialog's title.
            accessibleName: root.labelText !== "" ? root.labelText : root.title
            hintText: root.hintText
            suffixText: root.suffixText
            validator: root.validator
            autovalidate: root.autovalidate
            obscureText: root.obscureText
            maximumLines: root.obscureText ? 1 : 5
            onSubmitted: root.submit()
        }
    }
}
