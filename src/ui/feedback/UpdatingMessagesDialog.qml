pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The profiles whose update failed, each with its error; Confirm closes with true.
CommonDialog {
    id: root

    // One { label, message } per profile.
    required property var messages

    readonly property real listMaxHeight: 200

    contentHorizontalPadding: 0
    contentVerticalPadding: 0
    overrideScroll: true
    actions: [
        DialogButton {
            text: qsTrId("confirm")
            onClicked: root.done(true)
        }
    ]

    ListView {
        width: parent.width
        height: Math.min(contentHeight + topMargin + bottomMargin, root.listMaxHeight)
        topMargin: Theme.space.xSmall
        bottomMargin: Theme.space.xSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.messages

        delegate: Column {
            id: entry

            required property var modelData
            required property int index

            width: ListView.view.width

            ListItem {
                width: parent.width
                title: entry.modelData.label
                subtitle: entry.modelData.message
                leftPadding: Theme.space.xxLarge
                rightPadding: Theme.space.xxLarge
                interactive: false
            }
            Rectangle {
                visible: entry.index < root.messages.length - 1
                width: parent.width
                height: 1
                color: Theme.scheme.outlineVariant
            }
        }
    }
}
