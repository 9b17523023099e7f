import QtQuick
import QtQuick.Controls
import Nelmo

// One line of text cut with an ellipsis; when it is cut, a long press shows the whole text above it.
Text {
    id: root

    maximumLineCount: 1
    elide: Text.ElideRight
    Accessible.name: root.text

    TapHandler {
        enabled: root.truncated
        onLongPressed: tip.open()
    }
    ToolTip {
        id: tip
        text: root.text
        y: -height - 4
        timeout: 1500
    }
}
