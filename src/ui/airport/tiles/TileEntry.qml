import QtQuick
import Nelmo

// One entry of a `TileSplitPage`'s sections: what its tile shows and what a tap does. A switch entry
// shows `checked` and asks for the other value through `toggled`.
QtObject {
    // The tile's object name, by which tests and the accessible tree's actions find it.
    property string name
    required property string iconName
    required property color accent
    required property string text
    property string subtitle: ""
    property color titleColor: Theme.palette.title
    property string trailingIcon: "chevron_right"
    property bool selected: false
    property bool shown: true
    property bool switchable: false
    property bool checked: false

    signal activated
    signal toggled(bool value)
}
