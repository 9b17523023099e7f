pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// One ticket as a conversation: the header card, the messages (the newest in view after every load),
// and the reply bar, or for a closed ticket the closed banner.
Item {
    id: root

    required property var ticketId
    property bool embedded: true
    readonly property alias conversation: conversation

    readonly property real spinnerSize: 28

    signal ticketClosed
    signal ticketChanged

    // After a load: the newest message in view, kept there while the rows' heights settle, until the user
    // scrolls.
    property bool followsEnd: false
    readonly property alias gliding: glide.running

    // Glides to the newest message. The end is found first (the rows near it are made and measured), and
    // the glide covers at most the last screenful: a long conversation opened at its top would otherwise
    // make every row on the way, a screenful each frame.
    function scrollToEnd() {
        if (!messages.visible)
            return
        root.followsEnd = true
        glide.stop()
        const from = messages.contentY
        messages.forceLayout()
        messages.positionViewAtEnd()
        const end = messages.contentY
        if (end <= from)
            return
        messages.contentY = Math.max(from, end - messages.height)
        glide.to = end
        glide.start()
    }

    NumberAnimation {
        id: glide

        target: messages
        property: "contentY"
        duration: Theme.motion.short4
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Curves.easeOut
        // Rows made on the way may have changed the end.
        onFinished: {
            if (root.followsEnd)
                messages.positionViewAtEnd()
        }
    }

    TicketDetailModel {
        id: conversation

        ticketId: root.ticketId
        onShown: Qt.callLater(root.scrollToEnd)
        onTicketClosed: root.ticketClosed()
        onTicketChanged: root.ticketChanged()
    }

    LoadingSpinner {
        id: spinner

        x: (root.width - spinner.width) / 2
        y: (root.height - spinner.height) / 2
        visible: conversation.loading
        width: root.spinnerSize
        height: root.spinnerSize
        color: Theme.palette.brand
    }
    TicketErrorState {
        anchors.fill: parent
        visible: !conversation.loading && conversation.errorText !== ""
        message: conversation.errorText
        onRetry: conversation.reload()
    }
    Rectangle {
        anchors.fill: parent
        visible: !conversation.loading && conversation.loaded
        color: root.embedded ? Theme.palette.white : Theme.palette.page

        TicketHeaderCard {
            id: header

            x: Theme.space.xLarge
            y: Theme.space.medium
            width: parent.width - 2 * Theme.space.xLarge
            conversation: root.conversation
        }
        CommonListView {
            id: messages

            objectName: "ticketMessages"
            anchors.top: header.bottom
            anchors.topMargin: Theme.space.medium
            anchors.bottom: footer.top
            width: parent.width
            clip: true
            spacing: Theme.space.large
            model: conversation
            topMargin: Theme.space.medium
            bottomMargin: Theme.space.medium
            onContentHeightChanged: {
                if (root.followsEnd && !glide.running)
                    messages.positionViewAtEnd()
            }
            onMovementStarted: {
                glide.stop()
                root.followsEnd = false
            }
            delegate: TicketBubble {
                width: ListView.view.width
                bubbleMaxWidth: Window.width * 0.78
            }
        }
        Item {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            height: conversation.closed ? banner.height : replyBar.height

            Rectangle {
                id: banner

                objectName: "ticketClosedBanner"
                visible: conversation.closed
                width: parent.width
                height: bannerText.implicitHeight + 2 * Theme.space.large
                color: Theme.palette.closedFill

                Text {
                    id: bannerText

                    anchors.centerIn: parent
                    text: qsTrId("ticketClosedBanner")
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.palette.closedText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            TicketReplyBar {
                id: replyBar

                visible: !conversation.closed
                width: parent.width
                conversation: root.conversation
            }
        }
    }
}
