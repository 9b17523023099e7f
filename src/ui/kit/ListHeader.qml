pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A section's title above its rows.
Item {
    id: root

    required property string title
    property real leftPadding: Theme.measure.listHeaderPadding.left
    property real topPadding: Theme.measure.listHeaderPadding.top
    property real rightPadding: Theme.measure.listHeaderPadding.right
    property real bottomPadding: Theme.measure.listHeaderPadding.bottom

    implicitWidth: label.implicitWidth + root.leftPadding + root.rightPadding + 8
    implicitHeight: label.implicitHeight + root.topPadding + root.bottomPadding

    Accessible.role: Accessible.Heading
    Accessible.name: root.title

    Text {
        id: label

        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding - 8
        text: root.title
        elide: Text.ElideRight
        font.family: Theme.textTheme.labelLarge.font.family
        font.pixelSize: Theme.textTheme.labelLarge.fontSize
        font.weight: Font.DemiBold
        color: Theme.withAlpha(Theme.scheme.onSurfaceVariant, 204)
        Accessible.ignored: true
    }
}
