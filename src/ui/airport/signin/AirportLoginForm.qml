import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nelmo

// The sign-in tab: e-mail and password, checked when submitted, the reset link, the panel's refusal
// in the banner, and the brand button that shows a ring while the sign-in runs.
Column {
    id: root

    readonly property QtObject form: Airport.loginForm(root)
    // A short window: the gaps shrink so that the button shows without scrolling.
    property bool tight: false
    readonly property real headerGap: root.tight ? 12 : 28
    readonly property real fieldGap: root.tight ? 8 : 18

    signal authenticated
    // The plan-exhausted dialog's "Sign Up".
    signal signUpRequested

    function submit() {
        root.form.email = email.text
        root.form.password = password.text
        root.form.submit()
    }

    spacing: 0
    // The form opens with the e-mail field focused, once it is in the window.
    Component.onCompleted: Qt.callLater(() => email.forceFieldFocus())

    PlanExhaustedPrompt {
        form: root.form
        onSignUp: root.signUpRequested()
    }
    Connections {
        target: root.form

        function onDone() {
            root.authenticated()
        }
    }

    FormHeader {
        width: root.width
        titleOnly: root.tight
        title: qsTrId("loginFormTitle")
        subtitle: qsTrId("loginFormSubtitle")
    }
    Item {
        width: 1
        height: root.headerGap
    }
    AuthLabel {
        label: qsTrId("emailFieldLabel")
    }
    AuthTextField {
        id: email

        width: root.width
        objectName: "loginEmail"
        accessibleName: qsTrId("emailFieldLabel")
        hintText: qsTrId("emailFieldHint")
        iconName: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        errorText: root.form.emailError
    }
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
                initialEmail: email.text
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
