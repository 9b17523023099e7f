import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 960
    height: 640
    visible: true
    title: "Nelmo"
    Material.theme: Material.Light
    Material.primary: Theme.scheme.primary
    Material.accent: Theme.scheme.primary
    Material.background: Theme.scheme.surface
    Material.foreground: Theme.scheme.onSurface
}
