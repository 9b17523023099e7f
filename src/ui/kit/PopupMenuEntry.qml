import QtQml

// One entry of a popup menu: a label with an optional icon, and either an action or entries of its own
// (a sub-menu that slides in). An entry with neither is shown dimmed and cannot be pressed; a dangerous
// one (a delete) stands out in the error colour.
QtObject {
    required property string label
    // The icon's name in the icon font; none when empty.
    property string icon
    // Runs when the entry is pressed, after the popup has closed.
    property var action: null
    property bool danger: false
    property list<PopupMenuEntry> subEntries
}
