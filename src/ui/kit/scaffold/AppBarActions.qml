import QtQuick
import Nelmo

// The actions of an app bar: 4 apart (or `space`), 8 free after the last.
Row {
    id: root

    property real space: 4

    spacing: root.space
    rightPadding: Theme.space.medium
}
