pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A `TileSection` drawn: its caption over a flat card of its shown entries, a line between two of them.
AccountSection {
    id: root

    required property TileSection section

    objectName: root.section.name
    visible: root.section.shown
    label: root.section.label

    Repeater {
        model: root.section.entries

        Column {
            id: slot

            required property TileEntry modelData
            required property int index

            // Whether no shown entry stands before (-1) or after (1) this one.
            function aloneTowards(step: int): bool {
                const entries = root.section.entries
                for (let at = slot.index + step; at >= 0 && at < entries.length; at += step) {
                    if (entries[at].shown)
                        return false
                }
                return true
            }

            width: parent.width
            visible: slot.modelData.shown

            AirportSectionDivider {
                visible: !slot.aloneTowards(-1)
            }
            EntryTile {
                entry: slot.modelData
                first: slot.aloneTowards(-1)
                last: slot.aloneTowards(1)
            }
        }
    }
}
