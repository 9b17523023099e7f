import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "RippleField"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Item {
        id: placed

        x: 150
        y: 80
        width: 400
        height: 300
    }
    Component {
        id: field
        RippleField {
            width: 400
            height: 300
            color: "#54C498"
            center: Qt.point(300, 150)
        }
    }

    function grabbed(item) {
        return grabImage(item)
    }

    // Ring moves repaint a protected field only; any other field repaints on its own changes alone.
    function test_ringsRepaintOnlyWhileProtected_data() {
        return [
            { tag: "protected", phase: RippleField.Protected, repaints: true },
            { tag: "unprotected", phase: RippleField.Unprotected, repaints: false },
            { tag: "connecting", phase: RippleField.Connecting, repaints: false }
        ]
    }
    function test_ringsRepaintOnlyWhileProtected(data) {
        const ripples = createTemporaryObject(field, testCase, { phase: data.phase })
        grabbed(ripples)
        const before = ripples.paintCount
        verify(before > 0)
        ripples.ring0 = 0.5
        grabbed(ripples)
        compare(ripples.paintCount > before, data.repaints)
    }

    function test_hiddenFieldPaintsNothing() {
        const ripples = createTemporaryObject(field, testCase, { phase: RippleField.Protected })
        grabbed(ripples)
        ripples.visible = false
        const hidden = ripples.paintCount
        for (let step = 1; step <= 5; ++step) {
            ripples.ring0 = step / 10
            grabbed(testCase)
        }
        compare(ripples.paintCount, hidden)
    }

    // Rings that moved while the field was hidden are drawn where they are in the first frame shown.
    function test_shownAgainDrawsTheRingsWhereTheyAre() {
        const ripples = createTemporaryObject(field, testCase, { phase: RippleField.Protected, color: "#000000" })
        const still = grabbed(ripples)
        ripples.visible = false
        ripples.ring0 = 0.5
        ripples.visible = true
        const shown = grabbed(ripples)
        verify(shown.pixel(48, 150) !== still.pixel(48, 150))
    }

    // A ring starts at the shield's edge (54 from the centre) and travels 0.9 of the reach (1.1 times the
    // wider side) over its run: half-way it crosses the centre line 54 + 0.9 * 440 / 2 to the left.
    function test_ringsSpreadFromTheShield() {
        const ripples = createTemporaryObject(field, testCase, { phase: RippleField.Protected, color: "#000000" })
        const still = grabbed(ripples)
        ripples.ring0 = 0.001
        const start = grabbed(ripples)
        verify(start.pixel(246, 150) !== still.pixel(246, 150))
        compare(start.pixel(48, 150), still.pixel(48, 150))
        ripples.ring0 = 0.5
        const half = grabbed(ripples)
        verify(half.pixel(48, 150) !== still.pixel(48, 150))
        compare(half.pixel(246, 150), still.pixel(246, 150))
    }

    // Running, the rings spread by themselves (the second 1.6 s after the first) over the still picture,
    // which is not painted again; stopped, both go back to 0.
    function test_runningRingsKeepTheStillPicture() {
        const ripples = createTemporaryObject(field, testCase, { phase: RippleField.Protected })
        grabbed(ripples)
        const frames = ripples.paintCount
        const stills = ripples.stillPaintCount
        ripples.running = true
        tryVerify(() => ripples.ring1 > 0, 5000)
        verify(ripples.ring0 > 0)
        grabbed(ripples)
        verify(ripples.paintCount > frames)
        compare(ripples.stillPaintCount, stills)
        ripples.running = false
        compare(ripples.ring0, 0)
        compare(ripples.ring1, 0)
    }

    // A field away from the window's corner draws its rings where it lies, from the first ring step on.
    function test_ringsDrawnWhereTheFieldLies() {
        const ripples = createTemporaryObject(field, placed, { phase: RippleField.Protected, color: "#000000" })
        const still = grabImage(testCase)
        ripples.ring0 = 0.001
        const start = grabImage(testCase)
        verify(start.pixel(placed.x + 246, placed.y + 150) !== still.pixel(placed.x + 246, placed.y + 150))
    }
}
