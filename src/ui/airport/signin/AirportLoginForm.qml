import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nelmo

// The sign-in tab: e-mail and password, checked when submitted, the reset link, the panel's refusal
// in the banner, and the brand button that shows a ring while the sign-in runs.
AuthForm {
    id: root

    function submit() {
        root.form.email = root.email.text
        root.form.password = password.text
        root.form.submit()
    }

    form: Airport.loginForm(root)
    emailName: "loginEmail"
    title: qsTrId("loginFormTitle")
    subtitle: qsTrId("loginFormSubtitle")
    // The form opens with the e-mail field focused, once it is in the window.
    Component.onCompleted: Qt.callLater(() => root.email.forceFieldFocus())

    Item {
        width: 1
        height: root.fieldGap
    }
    AuthLabel {
        label: qsTrId("password")
    }
    PasswordField {
        id: password

        width: root.width
        objectName: "loginPassword"
        accessibleName: qsTrId("password")
        hintText: qsTrId("passwordFieldHint")
        iconName: "lock"
        errorText: root.form.passwordError
        onAccepted: root.submit()
    }
    Item {
        width: root.width
        height: forgot.implicitHeight

        Button {
            id: forgot

            anchors.right: parent.right
            flat: true
            text: qsTrId("forgotPasswordLink")
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.palette.brand
            enabled: !root.form.busy
            Accessible.role: Accessible.Button
            Accessible.name: forgot.text
            // The dialog's file is loaded at the first press, not with the form.
            onClicked: Overlays.host.showCommonDialog(Qt.createComponent("ForgotPasswordDialog.qml"), {
                initialEmail: root.email.text
            }, null)
        }
    }
    FormRefusal {
        width: root.width
        errorText: root.form.errorText
        tight: root.tight
    }
    AuthPrimaryButton {
        width: root.width
        text: qsTrId("loginFormSubmit")
        busy: root.form.busy
        onClicked: root.submit()
    }
}
