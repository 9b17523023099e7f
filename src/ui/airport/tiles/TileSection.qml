import QtQuick
import Nelmo

// A captioned group of entries of a `TileSplitPage`.
QtObject {
    required property string label
    // The section's object name.
    property string name
    property bool shown: true
    default property list<TileEntry> entries
}
