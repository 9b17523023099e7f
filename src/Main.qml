import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 960
    height: 640
    visible: true
    title: "Nelmo"
    Material.theme: Material.Light
}
