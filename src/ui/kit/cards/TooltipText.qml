import QtQuick
import QtQuick.Controls
import Nelmo

// One line of text cut with an ellipsis; when it is cut, a long press shows the whole text above it (in
// the window's one shared tooltip).
Text {
    id: root

    maximumLineCount: 1
    elide: Text.ElideRight
    Accessible.name: root.text
    ToolTip.text: root.text
    ToolTip.delay: 0
    ToolTip.timeout: 1500

    TapHandler {
        enabled: root.truncated
        onLongPressed: root.ToolTip.visible = true
    }
}
