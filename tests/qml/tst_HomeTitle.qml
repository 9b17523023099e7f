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

    function init() {
        failOnWarning(/.?/)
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
}
