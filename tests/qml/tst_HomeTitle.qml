import QtQuick
import QtTest
import Nelmo

// The home's title beside its description: scaled down on one line where it fits, and where one line
// would make it smaller than the description, wrapped at a size no smaller than the description's.
TestCase {
    id: testCase
    name: "HomeTitle"
    when: windowShown
    visible: true
    width: 800
    height: 400

    Component {
        id: title
        HomeTitle {
            status: HomeViewModel.Unprotected
            mobile: false
            cjk: false
        }
    }

    // One line of text at the description's size, with the title's line height.
    Text {
        id: floorLine
        visible: false
        text: "X"
        font.pixelSize: 18
        font.weight: Font.DemiBold
        lineHeight: 1.2
    }

    TextMetrics {
        id: word
        font.weight: Font.DemiBold
    }

    function init() {
        failOnWarning(/.?/)
    }
    function cleanup() {
        Localization.load("en")
    }

    function test_neverSmallerThanTheDescription_data() {
        return [
            { tag: "wide", width: 700, lines: 1 },
            { tag: "the split home of a small window", width: 170, lines: 3 },
            { tag: "narrower still", width: 120, lines: 3 }
        ]
    }
    function test_neverSmallerThanTheDescription(data) {
        const shown = createTemporaryObject(title, testCase, { width: data.width })
        const text = findChild(shown, "homeTitle")
        // The size drawn, whether set or fitted, shows in the height of its lines.
        verify(text.contentHeight / text.lineCount >= floorLine.contentHeight - 0.5,
               "lines of " + text.contentHeight / text.lineCount + " against " + floorLine.contentHeight)
        verify(text.lineCount <= data.lines, text.lineCount + " lines")
        verify(text.contentWidth <= data.width + 1, "title " + text.contentWidth + " wide")
    }

    // Where it wraps, a long word stays whole: it is not broken between lines.
    function test_aLongWordStaysWhole_data() {
        return [
            { tag: "200", width: 200 },
            { tag: "260", width: 260 },
            { tag: "320", width: 320 }
        ]
    }
    function test_aLongWordStaysWhole(data) {
        Localization.load("ru")
        const shown = createTemporaryObject(title, testCase, { width: data.width })
        const text = findChild(shown, "homeTitle")
        compare(text.text, "Подключитесь для защиты")
        word.text = "Подключитесь"
        word.font.pixelSize = text.font.pixelSize
        word.font.letterSpacing = text.font.letterSpacing
        verify(word.width <= data.width, "the word takes " + word.width + " of " + data.width)
    }
}
