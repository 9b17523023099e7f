pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The signed-in user's new password: the current one, the new one and its confirmation, checked on
// submit. After the change the user is signed out everywhere and the sign-in page shows. On its own it
// has a title bar with a back arrow (it closes through `done`); embedded in the account's detail pane,
// its title stands at the top left.
Rectangle {
    id: root

    property bool embedded: false
    readonly property QtObject form: Airport.changePasswordForm(root)

    readonly property real maxWidth: 560
    readonly property real padding: 20
    readonly property real barHeight: 56

    // The back arrow of the page on its own.
    signal done(var result)

    function submit() {
        root.form.currentPassword = current.text
        root.form.newPassword = next.text
        root.form.confirmation = confirmation.text
        root.form.submit()
    }

    color: Theme.palette.white
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("changePassword")

    Connections {
        target: root.form

        function onMessage(text: string) {
            AppToast.show(text, AppToast.Success)
        }
    }

    Item {
        id: bar

        width: root.width
        height: root.embedded ? 0 : root.barHeight
        visible: !root.embedded

        IconButton {
            anchors.left: parent.left
            anchors.leftMargin: Theme.space.medium
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            text: ToolkitTexts.back
            onClicked: root.done(undefined)
        }
        Text {
            anchors.centerIn: parent
            text: qsTrId("changePassword")
            font: Theme.textTheme.titleLarge.font
            color: Theme.scheme.onSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: root.bottom
        width: root.width
        contentHeight: body.implicitHeight + 2 * root.padding
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: CommonScrollBar {}

        Column {
            id: body

            x: root.embedded ? root.padding : (root.width - body.width) / 2
            y: root.padding
            width: Math.min(root.maxWidth, root.width - 2 * root.padding)
            spacing: Theme.space.xLarge

            Text {
                visible: root.embedded
                text: qsTrId("changePassword")
                font: Theme.textTheme.titleLarge.withWeight(Font.Bold).font
                color: Theme.scheme.onSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Rectangle {
                width: body.width
                implicitHeight: hint.implicitHeight + 2 * 14
                radius: Theme.radius.medium
                color: Theme.palette.brandSoft

                KitIcon {
                    id: info

                    x: 14
                    y: 14
                    name: "info"
                    size: 18
                    color: Theme.palette.brand
                }
                Text {
                    id: hint

                    anchors.left: info.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    y: 14
                    text: qsTrId("passwordHint")
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.scheme.onSurfaceVariant
                }
            }
            Rectangle {
                width: body.width
                implicitHeight: fields.implicitHeight + 2 * 8
                radius: Theme.radius.large
                color: Theme.palette.white
                border.width: 1
                border.color: Theme.scheme.outlineVariant

                Column {
                    id: fields

                    x: 16
                    y: 8
                    width: parent.width - 2 * 16

                    PasswordRow {
                        id: current

                        width: fields.width
                        label: qsTrId("oldPassword")
                        iconName: "lock"
                        errorText: root.form.currentPasswordError
                    }
                    Rectangle {
                        width: fields.width
                        height: 1
                        color: Theme.scheme.outlineVariant
                    }
                    PasswordRow {
                        id: next

                        width: fields.width
                        label: qsTrId("newPasswordLabel")
                        iconName: "lock_reset"
                        errorText: root.form.newPasswordError
                    }
                    Rectangle {
                        width: fields.width
                        height: 1
                        color: Theme.scheme.outlineVariant
                    }
                    PasswordRow {
                        id: confirmation

                        width: fields.width
                        label: qsTrId("confirmNewPassword")
                        iconName: "check_circle"
                        errorText: root.form.confirmationError
                    }
                }
            }
            ErrorBanner {
                width: body.width
                visible: root.form.errorText !== ""
                text: root.form.errorText
            }
            AuthPrimaryButton {
                width: body.width
                text: qsTrId("confirmChange")
                busy: root.form.busy
                onClicked: root.submit()
            }
        }
    }
}
