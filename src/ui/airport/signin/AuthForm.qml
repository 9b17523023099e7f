import QtQuick
import Nelmo

// What the sign-in and sign-up forms share: the header and the e-mail field at their top, the gaps, and
// what both answer: the plan-exhausted dialog their form asks for and the account their form ends with.
// A form adds its fields below.
Column {
    id: root

    // The form's view model.
    required property QtObject form
    required property string title
    required property string subtitle
    // A short window: the gaps shrink so that the button shows without scrolling.
    property bool tight: false
    property alias emailName: email.objectName
    readonly property alias email: email
    readonly property real headerGap: root.tight ? 12 : 28
    readonly property real fieldGap: root.tight ? 8 : 18

    signal authenticated
    // The plan-exhausted dialog's "Sign Up".
    signal signUpRequested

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
        title: root.title
        subtitle: root.subtitle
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
        accessibleName: qsTrId("emailFieldLabel")
        hintText: qsTrId("emailFieldHint")
        iconName: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        errorText: root.form.emailError
    }
}
