pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A section of rows: its header when there are rows and a title, then the rows one under another.
// Without rows it is empty.
Column {
    id: root

    property string title
    default property alias rows: rowHolder.data

    width: parent ? parent.width : implicitWidth

    ListHeader {
        visible: root.title !== "" && rowHolder.children.length > 0
        width: root.width
        title: root.title
    }
    Column {
        id: rowHolder

        width: root.width
    }
}
