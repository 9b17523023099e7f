import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "Theme"
    when: windowShown
    // A test case is hidden unless told otherwise; the probes read what is drawn.
    visible: true
    width: 40
    height: 40

    Component {
        id: swatch
        Rectangle {
            width: 8
            height: 8
        }
    }

    function init() {
        Theme.seedColor = "#ffff7e5f"
        Theme.textScale = 1
    }

    function probe(color) {
        const item = createTemporaryObject(swatch, testCase, { color: color })
        // The grab draws the scene as it stands.
        const image = grabImage(item)
        return image.pixel(4, 4)
    }

    function test_schemeColoursReachTheScreen_data() {
        return [
            { tag: "primary is the seed", role: "primary", expected: "#ff7e5f" },
            { tag: "container", role: "primaryContainer", expected: "#ffe3dc" },
            { tag: "surface container low", role: "surfaceContainerLow", expected: "#fff4f1" },
            { tag: "surface container highest", role: "surfaceContainerHighest", expected: "#fff0ec" },
            { tag: "on surface variant", role: "onSurfaceVariant", expected: "#6e6e73" },
            { tag: "dimmed surface", role: "surfaceDim", expected: "#f5f5f7" }
        ]
    }
    function test_schemeColoursReachTheScreen(data) {
        compare(probe(Theme.scheme[data.role]), Qt.color(data.expected))
    }

    function test_seedChangesTheScheme() {
        Theme.seedColor = "#ff0ea5e9"
        compare(probe(Theme.scheme.primary), Qt.color("#0ea5e9"))
        compare(probe(Theme.scheme.secondaryContainer), Qt.color("#caebfa"))
    }

    Text {
        id: scaled
        text: "X"
        font: Theme.textTheme.bodyMedium.font
        width: Theme.measure.ap(80)
    }

    function test_bindingsFollowTheTextScale() {
        compare(scaled.font.pixelSize, 14)
        compare(scaled.width, 80)
        Theme.textScale = 1.4
        compare(scaled.font.pixelSize, 20)
        compare(scaled.width, 96)
        compare(Theme.measure.mAp(16), 16)
    }

    Text {
        id: emoji
        text: "\u{1F600}"
        font.family: Theme.emojiFamily
    }
    Text {
        id: mono
        text: "0O"
        font: Theme.textTheme.bodyMedium.toJetBrainsMono().font
    }

    function test_bundledFontsAreFoundByTheirFamilies() {
        compare(emoji.fontInfo.family, "Twemoji")
        compare(mono.fontInfo.family, "JetBrainsMono")
    }

    function test_derivedStylesAndColours() {
        const light = Theme.textTheme.titleMedium.toLight()
        compare(light.color.a, 204 / 255)
        compare(Theme.textTheme.bodyMedium.adjustSize(2).fontSize, 16)
        compare(Theme.opacity10("black").a, 15 / 255)
        compare(Theme.logLevelColor("info"), undefined)
        compare(Theme.textTheme.bodySmall.toJetBrainsMono().font.family, Theme.monoFamily)
    }
}
