import QtQuick
import QtTest
import Nelmo

// A glow fades out from its rectangle's edges and is gone `glowRadius` beyond them, in every renderer.
TestCase {
    id: testCase
    name: "EdgeGlow"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: glowing
        Item {
            width: 200
            height: 200

            EdgeGlow {
                x: 50
                y: 50
                width: 100
                height: 60
                glowRadius: 16
                cornerRadius: 24
                color: "black"
            }
        }
    }

    // Darker than the ground: drawn over with the glow's black, whether the grab keeps its alpha or not.
    function shaded(pixel) {
        return pixel.a > 0.5 && pixel.r < 0.5
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_aroundTheEdgesAndGoneBeyondTheRadius() {
        const shown = createTemporaryObject(glowing, testCase)
        tryVerify(() => {
            const image = grabImage(shown)
            return shaded(image.pixel(51, 80)) && shaded(image.pixel(100, 109))
                && !shaded(image.pixel(31, 80)) && !shaded(image.pixel(100, 129))
        }, 5000, "the glow around the rectangle")
    }
}
