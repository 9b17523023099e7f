import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    width: 960
    height: 680
    visible: true
    title: "Bare"
    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: "Bare window"
    }
}
