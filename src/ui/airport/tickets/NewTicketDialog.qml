import QtQuick
import QtQuick.Templates as T
import Nelmo

// A new support ticket: the subject, the priority (starting on "Important") and the description (2000
// characters at most), checked when the user submits. It closes with true once the ticket is made, with
// false from the close button or "Cancel"; a refusal shows as a status message and keeps what was typed.
FocusScope {
    id: root

    readonly property alias form: form

    readonly property real maxWidth: 420
    readonly property real sideMargin: Theme.space.xxLarge
    readonly property real padding: 20
    readonly property real cardRadius: Theme.radius.largeIncreased
    readonly property real viewHeight: Window.height

    signal done(var result)

    function submit() {
        form.subject = subject.text
        form.message = message.text
        form.submit()
    }

    implicitWidth: Math.min(root.maxWidth, Window.width - 2 * root.sideMargin)
    implicitHeight: Math.min(head.height + fields.implicitHeight + foot.height + 2,
                             root.viewHeight * 0.9)
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTrId("ticketCreateTitle")

    NewTicketForm {
        id: form
    }
    Connections {
        target: form

        function onDone() {
            root.done(true)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cardRadius
        color: Theme.palette.white
    }
    Item {
        id: head

        width: root.width
        height: title.implicitHeight + 2 * Theme.space.xLarge

        Text {
            id: title

            x: root.padding
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("ticketCreateTitle")
            font: Theme.textTheme.titleLarge.withWeight(Font.Bold).font
            color: Theme.palette.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        IconButton {
            anchors.right: parent.right
            anchors.rightMargin: Theme.space.medium
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            text: qsTrId("cancel")
            enabled: !form.busy
            onClicked: root.done(false)
        }
    }
    Rectangle {
        id: topRule

        anchors.top: head.bottom
        width: root.width
        height: 1
        color: Theme.palette.divider
    }
    ScrollBody {
        id: scroller

        anchors.top: topRule.bottom
        anchors.bottom: bottomRule.top
        width: root.width
        focus: true
        contentHeight: fields.implicitHeight

        Column {
            id: fields

            x: root.padding
            width: root.width - 2 * root.padding
            topPadding: Theme.space.xLarge
            bottomPadding: Theme.space.xLarge
            spacing: Theme.space.medium

            TicketFieldLabel {
                text: qsTrId("ticketSubjectLabel")
            }
            TicketTextArea {
                id: subject

                objectName: "ticketSubject"
                width: fields.width
                maximumLines: 1
                hintText: qsTrId("ticketSubjectHint")
                accessibleName: qsTrId("ticketSubjectLabel")
                errorText: form.subjectError
                Component.onCompleted: subject.forceFieldFocus()
            }
            TicketFieldLabel {
                text: qsTrId("ticketLevelLabel")
            }
            TicketPriorityChips {
                width: fields.width
                level: form.level
                onChosen: level => form.level = level
            }
            TicketFieldLabel {
                text: qsTrId("ticketMessageLabel")
            }
            TicketTextArea {
                id: message

                objectName: "ticketDescription"
                width: fields.width
                minimumLines: 5
                maximumLines: 9
                hintText: qsTrId("ticketMessageHint")
                accessibleName: qsTrId("ticketMessageLabel")
                errorText: form.messageError
                capped: text => form.capped(text)
            }
        }
    }
    Rectangle {
        id: bottomRule

        anchors.bottom: foot.top
        width: root.width
        height: 1
        color: Theme.palette.divider
    }
    Row {
        id: foot

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: root.padding
        height: submit.implicitHeight + 2 * Theme.space.large
        spacing: Theme.space.medium

        DialogButton {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("ticketCancelBtn")
            enabled: !form.busy
            onClicked: root.done(false)
        }
        TicketButton {
            id: submit

            anchors.verticalCenter: parent.verticalCenter
            iconName: "send"
            text: qsTrId("ticketSubmitPrimary")
            busy: form.busy
            onClicked: root.submit()
        }
    }
}
