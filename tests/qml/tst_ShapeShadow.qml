import QtQuick
import QtTest
import Nelmo

// The shadow's picture is made on a worker: the shadow shows once it is made, and an item gone by then
// is passed over.
TestCase {
    id: testCase
    name: "ShapeShadow"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: card
        Item {
            // Each test its own look: a look made before shows at once.
            property real blur

            width: 200
            height: 200

            ShapeShadow {
                shape: face
                cornerRadius: 8
                blur: parent.blur
                color: "black"
            }
            Item {
                id: face
                x: 50
                y: 50
                width: 100
                height: 60
            }
        }
    }

    // Darker than the ground: drawn over with the shadow's black, whether the grab keeps its alpha or not.
    function shaded(pixel) {
        return pixel.a > 0.5 && pixel.r < 0.5
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_theShadowShowsOnceMade() {
        const shown = createTemporaryObject(card, testCase, { blur: 12 })
        tryVerify(() => {
            const image = grabImage(shown)
            return shaded(image.pixel(100, 80)) && !shaded(image.pixel(10, 10))
        }, 5000, "the shadow under the shape")
    }

    function test_anItemGoneBeforeItsPictureIsPassedOver() {
        const shown = createTemporaryObject(card, testCase, { blur: 10 })
        // A frame drawn: the shadow has asked for its picture.
        grabImage(shown)
        shown.destroy()
        wait(200)
        const again = createTemporaryObject(card, testCase, { blur: 10 })
        tryVerify(() => shaded(grabImage(again).pixel(100, 80)), 5000)
    }
}
