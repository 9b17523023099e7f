import QtQuick
import Nelmo

// A new password and its confirmation, each under its label, as registration and the password reset ask
// for them; the form backend's checks show under each field. Side by side in a short window.
Grid {
    id: root

    required property string passwordLabel
    required property string passwordError
    required property string confirmationError
    property bool sideBySide: false
    readonly property alias password: password.text
    readonly property alias confirmation: confirmation.text
    readonly property int fieldGap: 18
    readonly property int columnGap: 12
    readonly property real fieldWidth: root.sideBySide ? (root.width - root.columnGap) / 2 : root.width

    columns: root.sideBySide ? 2 : 1
    columnSpacing: root.columnGap
    rowSpacing: root.fieldGap

    Column {
        width: root.fieldWidth

        AuthLabel {
            label: root.passwordLabel
        }
        PasswordField {
            id: password

            width: root.fieldWidth
            accessibleName: root.passwordLabel
            hintText: qsTrId("passwordFieldHintNew")
            iconName: "lock"
            errorText: root.passwordError
        }
    }
    Column {
        width: root.fieldWidth

        AuthLabel {
            label: qsTrId("confirmPasswordFieldLabel")
        }
        PasswordField {
            id: confirmation

            width: root.fieldWidth
            accessibleName: qsTrId("confirmPasswordFieldLabel")
            hintText: qsTrId("confirmPasswordFieldHint")
            iconName: "shield"
            errorText: root.confirmationError
        }
    }
}
