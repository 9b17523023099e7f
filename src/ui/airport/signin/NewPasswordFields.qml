import QtQuick
import Nelmo

// A new password and its confirmation, each under its label, as registration and the password reset ask
// for them; the form backend's checks show under each field.
Column {
    id: root

    required property string passwordLabel
    required property string passwordError
    required property string confirmationError
    readonly property alias password: password.text
    readonly property alias confirmation: confirmation.text
    readonly property int fieldGap: 18

    AuthLabel {
        label: root.passwordLabel
    }
    PasswordField {
        id: password

        width: root.width
        accessibleName: root.passwordLabel
        hintText: qsTrId("passwordFieldHintNew")
        iconName: "lock"
        errorText: root.passwordError
    }
    Item {
        width: 1
        height: root.fieldGap
    }
    AuthLabel {
        label: qsTrId("confirmPasswordFieldLabel")
    }
    PasswordField {
        id: confirmation

        width: root.width
        accessibleName: qsTrId("confirmPasswordFieldLabel")
        hintText: qsTrId("confirmPasswordFieldHint")
        iconName: "shield"
        errorText: root.confirmationError
    }
}
