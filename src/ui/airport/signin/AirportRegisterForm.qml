import QtQuick
import Nelmo

// The sign-up tab: e-mail, password, its confirmation and an optional invite code, checked when
// submitted; the dark button, the panel's refusal in the banner, and the agreement line with its links.
AuthForm {
    id: root

    signal legalRequested(int tab)

    function submit() {
        root.form.email = root.email.text
        root.form.password = passwords.password
        root.form.confirmation = passwords.confirmation
        root.form.inviteCode = invite.text
        root.form.submit()
    }

    form: Airport.registerForm(root)
    title: qsTrId("registerFormTitle")
    subtitle: qsTrId("registerFormSubtitle")

    Item {
        width: 1
        height: root.fieldGap
    }
    NewPasswordFields {
        id: passwords

        width: root.width
        sideBySide: root.tight
        passwordLabel: qsTrId("password")
        passwordError: root.form.passwordError
        confirmationError: root.form.confirmationError
    }
    Item {
        width: 1
        height: root.fieldGap
    }
    AuthLabel {
        label: qsTrId("registerInviteCodeLabel")
    }
    AuthTextField {
        id: invite

        width: root.width
        accessibleName: qsTrId("registerInviteCodeLabel")
        hintText: qsTrId("registerInviteCodeHint")
        iconName: "card_giftcard"
        onAccepted: root.submit()
    }
    FormRefusal {
        width: root.width
        errorText: root.form.errorText
        tight: root.tight
    }
    AuthPrimaryButton {
        width: root.width
        text: qsTrId("registerFormSubmit")
        dark: true
        busy: root.form.busy
        onClicked: root.submit()
    }
    Item {
        width: 1
        height: 16
    }
    RegisterAgreementText {
        width: root.width
        onLegalRequested: tab => root.legalRequested(tab)
    }
}
