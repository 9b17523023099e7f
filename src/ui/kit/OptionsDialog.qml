pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A choice among options, one radio row each with the current value marked (and scrolled into view);
// choosing closes with the option, dismissing gives nothing.
CommonDialog {
    id: root

    property var options: []
    property var value
    // The text shown for an option.
    property var textOf: option => String(option)

    contentHorizontalPadding: Theme.space.medium
    contentVerticalPadding: Theme.space.xLarge

    Column {
        id: rows

        width: parent.width

        Repeater {
            model: root.options

            RadioListItem {
                required property var modelData

                width: rows.width
                title: root.textOf(modelData)
                checked: modelData === root.value
                leftPadding: Theme.space.large
                rightPadding: Theme.space.xLarge
                horizontalTitleGap: 8
                minVerticalPadding: Theme.space.large
                minTileHeight: 0
                onTapped: root.done(modelData)
                // Once laid out, the current value's row scrolls into view.
                Component.onCompleted: {
                    if (checked) {
                        Qt.callLater(root.ensureVisible, this)
                    }
                }
            }
        }
    }
}
