import QtQuick
import Nelmo

// A ticket's state as a small pill: the label in the state's colour on a 12 % shade of it. The states
// count as TicketsViewModel's tabs do.
Rectangle {
    id: root

    required property string label
    // TicketsViewModel.Replied, Awaiting or Closed.
    required property int kind

    readonly property color tone: root.kind === TicketsViewModel.Closed ? Theme.palette.quiet
                                : root.kind === TicketsViewModel.Awaiting ? Theme.palette.invite
                                : Theme.palette.brand

    implicitWidth: text.implicitWidth + 2 * Theme.space.medium
    implicitHeight: text.implicitHeight + 2 * Theme.space.xxSmall
    radius: Theme.radius.small
    color: Theme.withAlpha(root.tone, 31)

    Text {
        id: text

        anchors.centerIn: parent
        text: root.label
        font: Theme.textTheme.labelSmall.withWeight(Font.DemiBold).font
        color: root.tone
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label
    }
}
