import QtQuick
import QtQuick.Controls
import Nelmo

// The password reset: a code e-mailed on request (then a minute before the next one), the new password
// set with it. It closes after the reset; nobody is signed in by it.
FocusScope {
    id: root

    // The sign-in form's e-mail.
    property string initialEmail
    readonly property QtObject form: Airport.resetPasswordForm(root, root.initialEmail)

    readonly property real maxWidth: 400
    readonly property real sideMargin: Theme.space.xxLarge
    readonly property real padding: 22
    readonly property real sendButtonMinWidth: 112
    readonly property real viewHeight: Window.height

    signal done(var result)

    function fill() {
        root.form.email = email.text
        root.form.code = code.text
        root.form.password = passwords.password
        root.form.confirmation = passwords.confirmation
    }

    implicitWidth: Math.min(root.maxWidth, Window.width - 2 * root.sideMargin)
    implicitHeight: Math.min(column.implicitHeight + 2 * root.padding, root.viewHeight - 80)
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTrId("forgotPasswordTitle")

    Connections {
        target: root.form

        function onToast(text: string) {
            AppToast.show(text, AppToast.Success)
        }
        function onDone() {
            root.done(true)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius.large
        color: Theme.scheme.surface
    }

    ScrollBody {
        anchors.fill: parent
        anchors.margins: root.padding
        focus: true
        contentHeight: column.implicitHeight
        barRoom: root.padding

        Column {
            id: column

            width: parent.width

            Item {
                width: column.width
                implicitHeight: Math.max(head.implicitHeight, close.implicitHeight)
                height: implicitHeight

                FormHeader {
                    id: head

                    anchors.left: parent.left
                    anchors.right: close.left
                    anchors.rightMargin: Theme.space.medium
                    title: qsTrId("forgotPasswordTitle")
                    subtitle: qsTrId("forgotPasswordSubtitle")
                }
                IconButton {
                    id: close

                    anchors.right: parent.right
                    iconName: "close"
                    text: ToolkitTexts.close
                    enabled: !root.form.busy
                    onClicked: root.done(undefined)
                }
            }
            Rectangle {
                width: column.width
                height: 1
                color: Theme.scheme.outlineVariant
            }
            Item {
                width: 1
                height: 18
            }
            AuthLabel {
                label: qsTrId("emailFieldLabel")
            }
            AuthTextField {
                id: email

                width: column.width
                accessibleName: qsTrId("emailFieldLabel")
                hintText: qsTrId("emailFieldHint")
                iconName: "mail"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                errorText: root.form.emailError
                Component.onCompleted: email.text = root.form.email
            }
            Item {
                width: 1
                height: 18
            }
            AuthLabel {
                label: qsTrId("forgotPasswordCodeLabel")
            }
            AuthTextField {
                id: code

                width: column.width
                accessibleName: qsTrId("forgotPasswordCodeLabel")
                hintText: qsTrId("forgotPasswordCodeHint")
                iconName: "sms"
                fillColor: Theme.palette.white
                inputMethodHints: Qt.ImhDigitsOnly
                errorText: root.form.codeError
                trailing: SendCodeButton {
                    minWidth: root.sendButtonMinWidth
                    form: root.form
                    onClicked: {
                        root.fill()
                        root.form.sendCode()
                    }
                }
            }
            Item {
                width: 1
                height: 18
            }
            NewPasswordFields {
                id: passwords

                width: column.width
                passwordLabel: qsTrId("newPasswordLabel")
                passwordError: root.form.passwordError
                confirmationError: root.form.confirmationError
            }
            FormRefusal {
                width: column.width
                errorText: root.form.errorText
            }
            Row {
                width: column.width
                spacing: Theme.space.large

                DialogButton {
                    id: cancel

                    text: qsTrId("cancel")
                    enabled: !root.form.busy
                    onClicked: root.done(undefined)
                }
                AuthPrimaryButton {
                    width: column.width - cancel.width - parent.spacing
                    text: qsTrId("forgotPasswordSubmit")
                    busy: root.form.busy
                    onClicked: {
                        root.fill()
                        root.form.submit()
                    }
                }
            }
        }
    }
}
