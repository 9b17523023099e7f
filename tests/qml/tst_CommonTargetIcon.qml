import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "CommonTargetIcon"
    when: windowShown
    visible: true
    width: 100
    height: 100

    // A 2 by 2 red PNG.
    readonly property string redPng: "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASUVORK5CYII="

    Component {
        id: icon
        CommonTargetIcon {
            readonly property bool showsDefault: findChild(this, "defaultIcon") !== null
            size: 24
        }
    }

    function test_whatShows_data() {
        return [
            { tag: "nothing: the default icon", src: "", defaultIcon: true },
            { tag: "inline data", src: "data:image/png;base64," + testCase.redPng, defaultIcon: false },
            { tag: "undecodable inline data", src: "data:image/png;base64,!!!", defaultIcon: true }
        ]
    }
    function test_whatShows(data) {
        const item = createTemporaryObject(icon, testCase, { src: data.src })
        if (!data.defaultIcon) {
            tryCompare(findChild(item, "inlineImage"), "status", Image.Ready)
            compare(grabImage(item).pixel(12, 12), Qt.color("red"))
        }
        tryCompare(item, "showsDefault", data.defaultIcon)
    }
}
