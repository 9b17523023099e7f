import QtQuick
import Nelmo

// The memory of the application and its core, read every two seconds while the card is shown; pressing
// the card asks the core to collect its garbage.
DashboardCard {
    id: root

    readonly property real unitGap: 2

    title: qsTrId("memoryInfo")
    titleIcon: "memory"
    rows: 1
    onClicked: memory.collectGarbage()

    MemoryFigure {
        id: memory
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.unitGap

        Text {
            objectName: "memoryValue"
            text: memory.value
            font: root.figureStyle.font
            color: root.figureStyle.color
            Accessible.role: Accessible.StaticText
            Accessible.name: memory.value + memory.unit
        }
        Text {
            objectName: "memoryUnit"
            text: memory.unit
            font: root.figureStyle.font
            color: root.figureStyle.color
            Accessible.ignored: true
        }
    }
}
