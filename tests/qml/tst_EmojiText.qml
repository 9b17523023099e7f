import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "EmojiText"
    when: windowShown

    Component {
        id: text
        EmojiText {
            font: Theme.textTheme.bodyMedium.font
        }
    }

    function test_aTextThatFitsIsShownWhole() {
        const item = createTemporaryObject(text, testCase, { text: "\u{1F1EF}\u{1F1F5} Tokyo 02" })
        item.width = item.implicitWidth + 1
        verify(!item.truncated)
        compare(item.lineCount, 1)
        compare(item.elidedLastLine, "")
    }

    function test_aCutLastLineEndsWithAnEllipsis_data() {
        return [
            { tag: "one line", maxLines: 1, lines: 1 },
            { tag: "two lines", maxLines: 2, lines: 2 }
        ]
    }
    function test_aCutLastLineEndsWithAnEllipsis(data) {
        const item = createTemporaryObject(text, testCase, {
            text: "\u{1F1FA}\u{1F1F8} United States Los Angeles premium line 01 with a long tail",
            maxLines: data.maxLines
        })
        item.width = 120
        verify(item.truncated)
        compare(item.lineCount, data.lines)
        verify(item.elidedLastLine.endsWith("\u2026"))
    }

    function test_withoutAMaximumEveryLineShows() {
        const item = createTemporaryObject(text, testCase, { text: "one two three four five six seven eight" })
        item.width = 60
        verify(item.lineCount > 2)
        verify(!item.truncated)
        verify(item.implicitHeight > 2 * Theme.measure.bodyMediumHeight * 0.8)
    }
}
