import QtQuick
import QtTest
import Nelmo

// The start-up error screen: the error and the trace stand inside their boxes with room around them,
// not against the boxes' edges.
TestCase {
    id: testCase
    name: "InitErrorWindow"
    when: windowShown

    Component {
        id: errorWindow
        InitErrorWindow {
            error: "The database cannot be opened"
            stackTrace: "main\nstart"
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_theTextsHaveTheirBoxesPadding_data() {
        return [{ tag: "error", name: "errorText" }, { tag: "trace", name: "traceText" }]
    }
    function test_theTextsHaveTheirBoxesPadding(data) {
        const window = createTemporaryObject(errorWindow, testCase)
        const text = findChild(window.contentItem, data.name)
        verify(text)
        for (const side of ["leftPadding", "rightPadding", "topPadding", "bottomPadding"])
            compare(text[side], Theme.space.large, side)
    }
}
