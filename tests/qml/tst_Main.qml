import QtQuick
import QtTest

TestCase {
    name: "MainWindow"

    function test_mainWindowLoads() {
        const component = Qt.createComponent("qrc:/qt/qml/Nelmo/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = component.createObject(null, { visible: false })
        verify(window !== null)
        compare(window.title, "Nelmo")
        window.destroy()
    }
}
